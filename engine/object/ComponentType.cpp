/*
 * Keeps the table of component classes by name, reads JSON values into their fields and runs bound
 * handlers. A field's load function reaches the codecs here through FieldCodec; they return false
 * on a bad value, and the mismatches they detect themselves go to the LoadContext. Handlers are
 * looked up by name once, at load, and bound as a component reference plus a HandlerInfo pointer,
 * so invoking one later needs no search. Classes must be registered before Find can return them.
 */
#include "engine/object/ComponentType.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"

#include <cmath>
#include <limits>
#include <map>

namespace engine {

namespace {
// The map is built on first use, so a class may register during static initialisation whatever
// order the files are initialised in. The transparent std::less<> lets Find search with a
// string_view without building a string.
std::map<std::string, ComponentType*, std::less<>>& Registry() {
  static std::map<std::string, ComponentType*, std::less<>> registry;
  return registry;
}

/// A number that fits a float: finite and in range.
bool FitsFloat(double value) { return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max(); }

// Writes count floats from out onwards, so callers passing &value.x rely on the members lying next
// to each other in order. Elements are stored as they are read: with [1, "a", 3] the first is
// already written when the second fails.
bool ReadFloats(const JsonView& json, float* out, size_t count, LoadContext& context) {
  if (!json.IsArray() || json.Size() != count) {
    context.Error(Str("expected an array of ", count, " numbers"));
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    if (!json.At(i).IsNumber() || !FitsFloat(json.At(i).AsNumber())) {
      context.Error("expected a number");
      return false;
    }
    out[i] = static_cast<float>(json.At(i).AsNumber());
  }
  return true;
}
}  // namespace

void ComponentType::AddToRegistry(ComponentType& type) {
  // emplace never replaces an entry, so when two classes share a name the first stays the one that
  // Find returns. Adding the same type record again is silent.
  auto [it, added] = Registry().emplace(type.mName, &type);
  if (!added && it->second != &type) Log::Error(Str("two component classes registered as ", type.mName));
}

const ComponentType* ComponentType::Find(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

const FieldInfo* ComponentType::FindField(std::string_view name) const {
  for (const FieldInfo& field : mFields)
    if (field.name == name) return &field;
  return nullptr;
}

const HandlerInfo* ComponentType::FindHandler(std::string_view name) const {
  for (const HandlerInfo& handler : mHandlers)
    if (handler.name == name) return &handler;
  return nullptr;
}

// The copy functions cast both components to the described class without a check, so both must be
// of this type.
void ComponentType::CopyFields(const Component& from, Component& to, const CloneContext& clone) const {
  for (const FieldInfo& field : mFields) field.copy(from, to, clone);
}

// ---- codecs ----

namespace codec {

bool Load(bool& value, const JsonView& json, LoadContext& context) {
  if (!json.IsBool()) {
    context.Error("expected true or false");
    return false;
  }
  value = json.AsBool();
  return true;
}

bool Load(int& value, const JsonView& json, LoadContext& context) {
  double number = json.AsNumber();
  // The range is tested on the double before narrowing, because a cast to int could not hold, say,
  // 3000000000. That value is reported and the field keeps what it had.
  if (!json.IsNumber() || !std::isfinite(number) || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max()) {
    context.Error("expected a whole number");
    return false;
  }
  value = static_cast<int>(json.AsInteger());
  return true;
}

bool Load(unsigned& value, const JsonView& json, LoadContext& context) {
  double number = json.AsNumber();
  if (!json.IsNumber() || !std::isfinite(number) || number < 0 || number > std::numeric_limits<unsigned>::max()) {
    context.Error("expected a whole number of 0 or more");
    return false;
  }
  value = static_cast<unsigned>(json.AsInteger());
  return true;
}

bool Load(float& value, const JsonView& json, LoadContext& context) {
  if (!json.IsNumber() || !FitsFloat(json.AsNumber())) {
    context.Error("expected a number");
    return false;
  }
  value = static_cast<float>(json.AsNumber());
  return true;
}

bool Load(double& value, const JsonView& json, LoadContext& context) {
  if (!json.IsNumber() || !std::isfinite(json.AsNumber())) {
    context.Error("expected a number");
    return false;
  }
  value = json.AsNumber();
  return true;
}

bool Load(std::string& value, const JsonView& json, LoadContext& context) {
  if (!json.IsString()) {
    context.Error("expected a text");
    return false;
  }
  value = json.AsString();
  return true;
}

bool Load(Vec2& value, const JsonView& json, LoadContext& context) { return ReadFloats(json, &value.x, 2, context); }
bool Load(Vec3& value, const JsonView& json, LoadContext& context) { return ReadFloats(json, &value.x, 3, context); }
bool Load(Vec4& value, const JsonView& json, LoadContext& context) { return ReadFloats(json, &value.x, 4, context); }

bool Load(IVec2& value, const JsonView& json, LoadContext& context) {
  float both[2];
  if (!ReadFloats(json, both, 2, context)) return false;
  value = {static_cast<int>(both[0]), static_cast<int>(both[1])};
  return true;
}

bool Load(Color& value, const JsonView& json, LoadContext& context) {
  if (json.IsString()) {
    if (Color::Parse(json.AsString().c_str(), value)) return true;
    context.Error("expected a colour such as \"#F2EEE4\"");
    return false;
  }
  // Alpha starts at 1 and a three-number array leaves it there, so [0.2, 0.4, 0.6] loads as
  // opaque. Any other shape goes to the four-number read, which reports a wrong length. The local
  // array keeps the field unchanged when an element fails.
  float channels[4] = {1, 1, 1, 1};
  if (json.IsArray() && json.Size() == 3) {
    if (!ReadFloats(json, channels, 3, context)) return false;
  } else if (!ReadFloats(json, channels, 4, context)) {
    return false;
  }
  value = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool Load(Quat& value, const JsonView& json, LoadContext& context) {
  Vec3 euler;
  if (!ReadFloats(json, &euler.x, 3, context)) return false;
  value = EulerToQuat(euler);
  return true;
}

bool LoadObject(Object*& value, const JsonView& json, LoadContext& context) {
  // A written null is a valid value that clears the reference and succeeds, whereas a path that
  // resolves to nothing fails below. Callers must therefore be ready for success with a null
  // object.
  if (json.IsNull()) {
    value = nullptr;
    return true;
  }
  if (!json.IsString()) {
    context.Error("expected a reference such as \"@Panel/Title\"");
    return false;
  }
  value = context.ResolveObject(json.AsString());
  return value != nullptr;
}

bool LoadHandler(Handler& value, const JsonView& json, LoadContext& context) {
  if (!json.IsObject() || !json.Get("handler").IsString()) {
    context.Error("expected {\"target\": \"@...\", \"handler\": \"Name\"}");
    return false;
  }
  Object* target = nullptr;
  if (!LoadObject(target, json.Get("target").IsNull() ? JsonView() : json.Get("target"), context)) return false;
  if (!target) {
    context.Error("a handler needs a target");
    return false;
  }
  std::string name = json.Get("handler").AsString();
  std::string typeName;
  // A name may carry a component type before its first dot: "Door.Open" looks for Open on
  // components of type Door only. Without a prefix, the first component on the target that has
  // such a handler wins, so component order matters when two share a handler name.
  if (size_t dot = name.find('.'); dot != std::string::npos) {
    typeName = name.substr(0, dot);
    name = name.substr(dot + 1);
  }
  for (size_t i = 0; i < target->ComponentCount(); ++i) {
    Component* component = target->ComponentAt(i);
    if (!typeName.empty() && component->Type().Name() != typeName) continue;
    if (const HandlerInfo* info = component->Type().FindHandler(name)) {
      // info points into the type's own handler list, so that list must not be rebuilt while
      // bindings exist; registering the class again under another name would do that.
      value = Handler(Ref<Component>(component), info);
      return true;
    }
  }
  context.Error(Str("unknown handler '", json.Get("handler").AsString(), "' on ", target->Name()));
  return false;
}

// The match is decided by the callback, a dynamic_cast in the Ref codec, so a component of a
// derived class is found too.
Component* FindComponent(Object& object, const std::type_info&, bool (*matches)(Component*)) {
  for (size_t i = 0; i < object.ComponentCount(); ++i)
    if (matches(object.ComponentAt(i))) return object.ComponentAt(i);
  return nullptr;
}

}  // namespace codec

// ---- handlers ----

void Handler::Invoke(Object* sender) const {
  Component* target = mTarget.Get();
  // Like a button wired to a closed window, a handler runs on an inactive component too; only a destroyed one is gone.
  if (!target || !mInfo || target->IsMarkedForDestruction()) return;
  mInfo->call(*target, sender);
}

void EventList::Invoke(Object* sender) const {
  // Working from copies also settles what a change made during the event does: a handler added now
  // first runs at the next Invoke, and one removed now still runs this time.
  auto handlers = mHandlers;
  auto functions = mFunctions;
  for (const Handler& handler : handlers) handler.Invoke(sender);
  // Empty functions are skipped because calling an empty std::function throws.
  for (const auto& fn : functions)
    if (fn) fn(sender);
}

}  // namespace engine
