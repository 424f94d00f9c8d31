/*
 * Builds object trees from scene and template JSON, and copies trees that already exist. A build
 * first makes detached objects and their components while queueing the component fields, then
 * SetFields fills those in once every object exists, and Place at last hands the tree to the world
 * and activates it. Clone has the same three steps, with CopyTree and CopyFields in place of the
 * first two. Mistakes in a file are logged and counted through Fault, and the rest of the build
 * goes on. Each file read gets a Frame, which decides where its '@' references start.
 */
#include "engine/scene/Loader.h"

#include "engine/core/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/World.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace engine {

namespace {

// Runs on over all builds and is not reset here; the faults of one build are the difference
// between the counts before and after it.
int gFaults = 0;
// Counts templates nested in templates, not children in children: a child is built at its parent's
// depth.
constexpr int kMaxTemplateDepth = 16;
const char* const kEntryKeys[] = {"name",  "layer",      "active",   "position", "rotation",
                                  "scale", "components", "children", "template", "overrides"};

/// One file being read: where references start from, and what to call it in messages.
struct Frame {
  // Queued fields point at their Frame, so it lives on the heap and must last until SetFields is
  // done.
  std::string file;
  // Null until the first object of the file is made; BuildEntry then sets it.
  Object* root = nullptr;                      // a template's root object
  std::vector<Object*>* sceneRoots = nullptr;  // or a scene's roots
};

/// Fields waiting to be set once every object of the build exists.
struct PendingFields {
  Component* component;
  // The whole entry, not just its fields, so SetFields has to skip keys such as "type" and
  // "style".
  JsonView fields;
  Frame* frame;
  // For fields that come from a style this is exactly "style", which SetFields tests for.
  std::string where;
};

}  // namespace

class FieldContext : public LoadContext {
 public:
  FieldContext(Loader::Build& build, Frame& frame, std::string where)
      : mBuild(build), mFrame(frame), mWhere(std::move(where)) {}
  Object* ResolveObject(std::string_view reference) override;
  std::shared_ptr<Asset> LoadAsset(std::string_view path) override { return Resources::Load(path); }
  void Error(std::string_view message) override;
  void SetField(std::string field) { mField = std::move(field); }

 private:
  Loader::Build& mBuild;
  Frame& mFrame;
  std::string mWhere;
  std::string mField;
};

// Holds the state of one build. BuildEntry runs once for a template or once per scene root, and
// SetFields runs once after the last of them. The queued component pointers are valid only while
// the built trees are alive.
class Loader::Build {
 public:
  explicit Build(World& world) : mWorld(world) {}

  void Fault(const std::string& file, const std::string& where, std::string_view message) {
    ++gFaults;
    Log::Error(Str(file, ": ", where, ": ", message));
  }

  /// Builds one entry (and what it instances) into a detached object.
  std::unique_ptr<Object> BuildEntry(const JsonView& entry, Frame& frame, const std::string& where, int depth) {
    if (!entry.IsObject()) {
      Fault(frame.file, where, "an object entry must be a JSON object");
      return nullptr;
    }
    // An unknown key is reported, but the entry is still built from the keys that are known.
    for (const std::string& key : entry.Keys())
      if (std::none_of(std::begin(kEntryKeys), std::end(kEntryKeys), [&](const char* k) { return key == k; }))
        Fault(frame.file, where, Str("unknown key '", key, "'"));

    std::unique_ptr<Object> object;
    if (entry.Has("template")) {
      // The template's own root entry is applied in full first; this entry then goes on top of it.
      // If the template fails, the entry is dropped with its children and overrides.
      object = BuildInstance(entry, frame, where, depth);
      if (!object) return nullptr;
    } else {
      object.reset(new Object(mWorld, entry.Get("name").AsString("Object")));
    }
    // Must come before ApplyEntry, which builds the children with the same frame: with root still
    // null, the first child would claim to be the root. Scene frames have their roots list and
    // skip this.
    if (frame.root == nullptr && frame.sceneRoots == nullptr) frame.root = object.get();
    ApplyEntry(*object, entry, frame, where, depth, entry.Has("template"));
    return object;
  }

  /// Sets name, layer, activation, transform, components and children of an object from an entry.
  void ApplyEntry(Object& object, const JsonView& entry, Frame& frame, const std::string& where, int depth,
                  bool isInstance) {
    if (entry.Has("name")) object.SetName(entry.Get("name").AsString(object.Name()));
    if (entry.Has("layer")) {
      long long layer = entry.Get("layer").AsInteger(-1);
      if (layer < 0 || layer >= kLayerCount)
        Fault(frame.file, where, "layer must be 0 to 31");
      else
        object.mLayer = static_cast<int>(layer);
    }
    if (entry.Has("active")) object.mActiveSelf = entry.Get("active").AsBool(true);
    ReadTransform(object, entry, frame, where);
    JsonView components = entry.Get("components");
    // A missing key gives null and is fine; anything else that is not an array is a fault.
    if (!components.IsNull() && !components.IsArray()) Fault(frame.file, where, "components must be an array");
    for (size_t i = 0; i < components.Size(); ++i)
      AddComponentEntry(object, components.At(i), frame, where, isInstance);
    JsonView children = entry.Get("children");
    if (!children.IsNull() && !children.IsArray()) Fault(frame.file, where, "children must be an array");
    for (size_t i = 0; i < children.Size(); ++i) {
      JsonView child = children.At(i);
      std::string childWhere = where + "/" + child.Get("name").AsString(child.Get("template").AsString("?"));
      if (auto built = BuildEntry(child, frame, childWhere, depth)) {
        // Linked by hand because the tree is still detached; Place sets the scene and activation
        // for the whole tree later. On an instance these children are added after those of the
        // template.
        built->mParent = &object;
        object.mChildren.push_back(std::move(built));
      }
    }
    JsonView overrides = entry.Get("overrides");
    // Overrides come last, so their paths can also reach children this same entry has just added.
    if (!overrides.IsNull() && (!overrides.IsObject() || !isInstance))
      Fault(frame.file, where, "overrides belong to a template instance and must be an object");
    else
      for (const std::string& path : overrides.Keys()) {
        // The path starts below the instance: an override for "Body/Hand" changes the Hand under
        // its child Body.
        Object* target = object.Find(path);
        std::string targetWhere = where;
        targetWhere.append(" > ").append(path);
        if (!target) {
          Fault(frame.file, targetWhere, "the instance has no such child");
          continue;
        }
        JsonView change = overrides.Get(path);
        if (change.Has("template") || change.Has("overrides")) {
          Fault(frame.file, targetWhere, "an override cannot instance a template");
          continue;
        }
        // The frame is that of the file holding the override, so '@' references inside it start
        // from that file's root and not from the template's.
        ApplyEntry(*target, change, frame, targetWhere, depth, true);
      }
  }

  std::unique_ptr<Object> BuildInstance(const JsonView& entry, Frame& outer, const std::string& where, int depth) {
    std::string path = entry.Get("template").AsString();
    // The stack holds the templates now being built. If A instances B and B instances A, the stack
    // is A, B when A comes up again, and the build of that entry stops.
    if (depth >= kMaxTemplateDepth || std::find(mStack.begin(), mStack.end(), path) != mStack.end()) {
      Fault(outer.file, where, Str("template '", path, "' instances itself"));
      return nullptr;
    }
    auto tmpl = Resources::Load<Template>(path);
    if (!tmpl || !tmpl->Root().IsObject()) {
      Fault(outer.file, where, Str("no template '", path, "'"));
      return nullptr;
    }
    mStack.push_back(path);
    auto frame = std::make_unique<Frame>();
    frame->file = path + ".json";
    // Moving the unique_ptr leaves the Frame where it is, so this pointer stays good for as long
    // as the build does.
    Frame* inner = frame.get();
    mFrames.push_back(std::move(frame));
    // The messages start with the path itself, so the five characters of ".json" are cut:
    // "Props/Door.json" gives "Props/Door".
    std::unique_ptr<Object> object =
        BuildEntry(tmpl->Root(), *inner, inner->file.substr(0, inner->file.size() - 5), depth + 1);
    // Popped so that the same template can be used again by a sibling; only nesting inside itself
    // is refused.
    mStack.pop_back();
    return object;
  }

  void ReadTransform(Object& object, const JsonView& entry, Frame& frame, const std::string& where) {
    // Transforms are read at once instead of being queued; the context is here to name the place
    // of a bad value.
    FieldContext context(*this, frame, where);
    if (entry.Has("position")) {
      context.SetField("position");
      codec::Load(object.mLocalPosition, entry.Get("position"), context);
    }
    if (entry.Has("rotation")) {
      context.SetField("rotation");
      codec::Load(object.mLocalRotation, entry.Get("rotation"), context);
    }
    if (entry.Has("scale")) {
      JsonView scale = entry.Get("scale");
      if (scale.IsNumber()) {
        // A single number scales all three axes alike: 2 gives 2, 2, 2.
        object.mLocalScale = Vec3(static_cast<float>(scale.AsNumber(1)));
      } else {
        context.SetField("scale");
        codec::Load(object.mLocalScale, scale, context);
      }
    }
    // The fields were written directly, so the change has to be announced by hand.
    object.MarkTransformChanged();
  }

  void AddComponentEntry(Object& object, const JsonView& entry, Frame& frame, const std::string& where,
                         bool isInstance) {
    std::string typeName = entry.Get("type").AsString();
    std::string componentWhere = where + " > " + (typeName.empty() ? "?" : typeName);
    if (!entry.IsObject() || typeName.empty()) {
      Fault(frame.file, componentWhere, "a component entry needs a \"type\"");
      return;
    }
    const ComponentType* type = ComponentType::Find(typeName);
    if (!type) {
      Fault(frame.file, componentWhere, Str("unknown component '", typeName, "'"));
      return;
    }
    Component* component = nullptr;
    // On an instance or an override, an entry changes the component of its type that is already
    // there and makes a new one only if there is none. If several match, the last one is changed.
    if (isInstance)
      for (auto& existing : object.mComponents)
        if (&existing->Type() == type) component = existing.get();
    if (!component) {
      auto made = type->Make();
      if (!made) {
        Fault(frame.file, componentWhere, "this component cannot be made from a file");
        return;
      }
      component = object.Attach(std::move(made), *type, false);
      // Only new components are listed, so each is checked once for required fields, however many
      // entries change it later.
      mBuilt.push_back(component);
    }
    if (entry.Has("enabled")) component->mEnabled = entry.Get("enabled").AsBool(true);
    // The style is queued before the entry's own fields. SetFields works through the queue in
    // order and the last value stays, so the entry beats its style, and an outer entry beats the
    // template it instances.
    if (entry.Has("style")) ApplyStyle(*component, entry.Get("style").AsString(), frame, componentWhere, 0);
    mPending.push_back({component, entry, &frame, componentWhere});
  }

  void ApplyStyle(Component& component, const std::string& path, Frame& frame, const std::string& where, int depth) {
    auto style = Resources::Load<Style>(path);
    // The depth test ends a chain of bases that leads back to itself.
    if (!style || !style->Root().IsObject() || depth > 8) {
      Fault(frame.file, where, Str("no style '", path, "'"));
      return;
    }
    JsonView root = style->Root();
    // The base is queued first, so the style that names it can replace its values. If the base
    // cannot be found, that is reported and this style still applies.
    if (root.Has("base")) ApplyStyle(component, root.Get("base").AsString(), frame, where, depth + 1);
    // This frame has neither a root nor scene roots, so an '@' reference inside a style finds
    // nothing and is reported.
    auto styleFrame = std::make_unique<Frame>();
    styleFrame->file = path + ".json";
    mPending.push_back({&component, root, styleFrame.get(), "style"});
    mFrames.push_back(std::move(styleFrame));
  }

  /// Sets every pending field, then checks the required ones.
  void SetFields() {
    // Gathers the fields of a component over all its entries: a required field may come from the
    // style, the template or the outer entry.
    std::unordered_map<Component*, std::set<std::string>> seen;
    std::unordered_map<Component*, std::pair<Frame*, std::string>> place;
    for (PendingFields& pending : mPending) {
      const ComponentType& type = pending.component->Type();
      FieldContext context(*this, *pending.frame, pending.where);
      for (const std::string& key : pending.fields.Keys()) {
        if (key == "type" || key == "style" || key == "enabled" || key == "base") continue;
        const FieldInfo* field = type.FindField(key);
        if (!field) {
          Fault(pending.frame->file, pending.where, Str("unknown field '", key, "'"));
          continue;
        }
        context.SetField(key);
        // A field whose value does not load is not marked as seen, so a required one is also
        // reported as missing.
        if (field->load(*pending.component, pending.fields.Get(key), context)) seen[pending.component].insert(key);
      }
      // Keeps the first place that is not a style, which is the entry that made the component; a
      // missing field is reported there.
      if (!place.count(pending.component) && pending.where != "style")
        place[pending.component] = {pending.frame, pending.where};
    }
    // Runs after the whole queue, as any later entry might still supply the field.
    for (Component* component : mBuilt)
      for (const FieldInfo& field : component->Type().FieldList())
        if (field.required && !seen[component].count(field.name)) {
          auto& [frame, where] = place[component];
          Fault(frame ? frame->file : "?", where, Str("missing required field '", field.name, "'"));
        }
  }

  World& mWorld;
  std::vector<PendingFields> mPending;
  std::vector<Component*> mBuilt;
  std::vector<std::unique_ptr<Frame>> mFrames;
  std::vector<std::string> mStack;
};

Object* FieldContext::ResolveObject(std::string_view reference) {
  if (reference.empty() || reference.front() != '@') {
    Error("a reference starts with '@'");
    return nullptr;
  }
  // In a template "@" alone means its root and "@Body/Hand" a path below that root. In a scene the
  // first part names a root object: "@House/Door" looks for Door under House.
  std::string_view path = reference.substr(1);
  if (mFrame.root) {
    Object* found = path.empty() ? mFrame.root : mFrame.root->Find(path);
    if (!found) Error(Str("no object at ", reference));
    return found;
  }
  if (mFrame.sceneRoots) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Object* root : *mFrame.sceneRoots)
      if (root->Name() == first) {
        Object* found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
        // Roots may share a name, so the search goes on to the next one if this root lacks the
        // rest of the path.
        if (found) return found;
      }
  }
  Error(Str("no object at ", reference));
  return nullptr;
}

void FieldContext::Error(std::string_view message) {
  // Gives places such as "Door > Light.Color", or only the part before the dot when no field is
  // set.
  mBuild.Fault(mFrame.file, mField.empty() ? mWhere : mWhere + "." + mField, message);
}

namespace {

// ---- cloning ----

class CloneMap : public CloneContext {
 public:
  Object* Map(Object* original) const override {
    if (!original) return nullptr;
    auto it = objects.find(original);
    // An object outside the copied tree maps to itself, so a copy still refers to the same outside
    // objects, while references within the tree move to their copies.
    return it == objects.end() ? original : it->second;
  }
  Component* Map(Component* original) const override {
    if (!original) return nullptr;
    auto it = components.find(original);
    return it == components.end() ? original : it->second;
  }
  std::unordered_map<Object*, Object*> objects;
  std::unordered_map<Component*, Component*> components;
  // Keeps the order in which components were copied, which the maps above do not.
  std::vector<std::pair<const Component*, Component*>> pairs;
};

}  // namespace

std::unique_ptr<Object> Loader::CopyTree(World& world, const Object& original, CloneContext& context) {
  // The context must be a CloneMap, as Clone passes; the cast does not check it. The recursion
  // hands the same map on, so it ends up covering the whole tree.
  auto& map = static_cast<CloneMap&>(context);
  std::unique_ptr<Object> copy(new Object(world, original.Name()));
  copy->SetLayer(original.Layer());
  copy->mActiveSelf = original.ActiveSelf();
  copy->SetLocalPose(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
  map.objects[const_cast<Object*>(&original)] = copy.get();
  for (size_t i = 0; i < original.ComponentCount(); ++i) {
    Component* from = original.ComponentAt(i);
    // Whatever is about to be destroyed is left out, components here and children below.
    if (from->IsMarkedForDestruction()) continue;
    auto made = from->Type().Make();
    if (!made) {
      Log::Error(Str("cannot copy component ", from->Type().Name(), " of ", original.Name()));
      continue;
    }
    // Only the bare component is made here. Its fields wait until the map is complete, since they
    // may refer to objects not copied yet.
    Component* to = copy->Attach(std::move(made), from->Type(), false);
    to->mEnabled = from->Enabled();
    map.components[from] = to;
    map.pairs.emplace_back(from, to);
  }
  for (size_t i = 0; i < original.ChildCount(); ++i) {
    const Object* child = original.Child(i);
    if (child->IsMarkedForDestruction()) continue;
    auto built = CopyTree(world, *child, map);
    built->mParent = copy.get();
    copy->mChildren.push_back(std::move(built));
  }
  return copy;
}

Object* Loader::Place(World& world, std::unique_ptr<Object> object, Object* parent) {
  // Kept because ownership moves into the parent or the world below.
  Object* raw = object.get();
  if (parent) {
    raw->mParent = parent;
    raw->SetSceneRecursive(parent->GetScene());
    parent->mChildren.push_back(std::move(object));
  } else {
    world.AddRoot(world.ActiveScene(), std::move(object));
  }
  raw->MarkTransformChanged();
  // Comes last, so the objects have their parent, scene and transform when they turn active. A
  // root has no parent to hold it inactive.
  raw->UpdateActiveInHierarchy(parent ? parent->ActiveInHierarchy() : true);
  return raw;
}

Object* Loader::Instantiate(World& world, const Template& tmpl, Object* parent) {
  Build build(world);
  auto frame = std::make_unique<Frame>();
  frame->file = tmpl.Path() + ".json";
  // The template's own path goes on the stack first, so a template that instances itself is caught
  // the first time round.
  build.mStack.push_back(tmpl.Path());
  std::unique_ptr<Object> object = build.BuildEntry(tmpl.Root(), *frame, tmpl.Path(), 0);
  build.mFrames.push_back(std::move(frame));
  // Nothing has entered the world yet, so a failed build leaves no trace in it apart from the
  // logged fault.
  if (!object) return nullptr;
  build.SetFields();
  return Place(world, std::move(object), parent);
}

Object* Loader::Clone(World& world, const Object& original, Object* parent) {
  CloneMap map;
  std::unique_ptr<Object> copy = CopyTree(world, original, map);
  // The fields are copied after the whole tree exists and before Place activates it, so no
  // component comes alive with its fields unset.
  for (auto& [from, to] : map.pairs) from->Type().CopyFields(*from, *to, map);
  return Place(world, std::move(copy), parent);
}

void Loader::BuildScene(World& world, const JsonView& root, Scene&, std::string_view file) {
  Build build(world);
  auto frame = std::make_unique<Frame>();
  frame->file = std::string(file);
  std::vector<Object*> roots;
  // With the list set, BuildEntry does not take the first object for a template root. The list is
  // filled below and read only in SetFields, so a root may refer to one that comes later in the
  // file.
  frame->sceneRoots = &roots;
  JsonView objects = root.Get("objects");
  if (!objects.IsArray()) build.Fault(frame->file, "objects", "a scene needs an \"objects\" array");
  std::vector<std::unique_ptr<Object>> built;
  for (size_t i = 0; i < objects.Size(); ++i) {
    JsonView entry = objects.At(i);
    std::string where = entry.Get("name").AsString(entry.Get("template").AsString("?"));
    // An entry that fails is left out and the other roots are still built.
    if (auto object = build.BuildEntry(entry, *frame, where, 0)) {
      roots.push_back(object.get());
      built.push_back(std::move(object));
    }
  }
  // Has to run before any root is placed, while the roots list still matches the objects held
  // here.
  build.SetFields();
  // Roots enter in file order and each comes alive as it enters, so the first object's moments run first.
  for (auto& object : built) Place(world, std::move(object), nullptr);
  build.mFrames.push_back(std::move(frame));
}

int Loader::FaultCount() { return gFaults; }

// ---- templates and styles in the store ----

void RegisterTemplateLoaders() {
  // The store picks these by the file's top-level key. The asset keeps the parsed document, and
  // each Instantiate reads its entries afresh.
  Resources::RegisterJsonKind("object", [](std::shared_ptr<JsonDocument> document, const std::string&) {
    return std::make_shared<Template>(std::move(document));
  });
  Resources::RegisterJsonKind("style", [](std::shared_ptr<JsonDocument> document, const std::string&) {
    return std::make_shared<Style>(std::move(document));
  });
}

}  // namespace engine
