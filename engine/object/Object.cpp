/*
 * Keeps the object tree consistent: who is active, who owns whom and where things stand in the
 * world. Switching, moving and dooming an object all meet in UpdateActiveInHierarchy, which calls
 * the components' OnCreate, OnEnable and OnDisable and then goes on to the children. Transform
 * setters store local values and pass through MarkTransformChanged, and LocalToWorld rebuilds the
 * matrix on the next read, parents first. Callbacks may change the tree or end the object they
 * belong to, so handles and flags are checked again after them.
 */
#include "engine/object/Object.h"

#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace engine {

Object::Object(World& world, std::string name) : mWorld(&world), mName(std::move(name)) { ++world.mObjectCount; }

// Children go before the components, the reverse of what plain member order would do. Handles to
// this object still read as alive meanwhile, because the base destructor, which runs last, clears
// the anchor.
Object::~Object() {
  mChildren.clear();
  mComponents.clear();
  --mWorld->mObjectCount;
  ++sCarriedOff;
}

void Object::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error(Str("layer ", layer, " is out of range for ", mName));
    return;
  }
  mLayer = layer;
}

void Object::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (auto& child : mChildren) child->SetLayerRecursively(layer);
}

void Object::SetActive(bool active) {
  if (mActiveSelf == active) return;
  mActiveSelf = active;
  bool parentActive = mParent ? mParent->mActiveInHierarchy : (mScene != nullptr);
  UpdateActiveInHierarchy(parentActive);
}

// The walk stops where the result is unchanged, since the children depend on what lies above only
// through this flag. A doomed object comes out inactive whatever its parent says.
void Object::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && mActiveSelf && !mDoomed;
  if (now == mActiveInHierarchy) {
    return;
  }
  mActiveInHierarchy = now;
  // A callback may call World::LoadScene, which outside a dispatch or step carries out destruction
  // at once, so this object can be gone when the callback returns.
  Ref<Object> self(this);
  {
    // Components may add or remove components and children from inside these calls: walk by index, re-checking.
    for (size_t i = 0; i < mComponents.size() && self; ++i) {
      Component* component = mComponents[i].get();
      if (now) {
        if (!component->mCreated && !component->mDoomed) {
          component->mCreated = true;
          component->OnCreate();
          if (!self) return;
        }
        // OnCreate may have disabled or doomed the component or switched the object off, so all of
        // it is asked again. mEnabledCalled pairs each OnEnable with one OnDisable.
        if (component->mEnabled && !component->mDoomed && !component->mEnabledCalled && mActiveInHierarchy) {
          component->mEnabledCalled = true;
          mWorld->Register(*component);
          component->OnEnable();
        }
      } else if (component->mEnabledCalled) {
        component->mEnabledCalled = false;
        mWorld->Unregister(*component);
        Scheduler::Instance().StopRoutines(*component);
        component->OnDisable();
      }
    }
  }
  // If a callback switched the object the other way, that nested call has already brought the
  // children up to date and this walk has nothing left to do.
  if (!self || mActiveInHierarchy != now) return;
  for (size_t i = 0; i < mChildren.size() && self; ++i) {
    Ref<Object> child(mChildren[i].get());
    child->UpdateActiveInHierarchy(mActiveInHierarchy);
  }
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (parent == mParent && (parent || mScene)) return;
  // Starts at parent itself, so an object cannot become its own parent either. A loop would leave
  // objects owning each other and the walks up the parents without an end.
  for (Object* at = parent; at; at = at->mParent)
    if (at == this) {
      Log::Error(Str("cannot put ", mName, " under its own child"));
      return;
    }
  // Read before Detach, which clears mParent and with it the old world pose.
  Vec3 worldPosition = Position();
  Quat worldRotation = Rotation();
  Vec3 worldScale = LossyScale();
  std::unique_ptr<Object> owned = mWorld->Detach(*this);
  if (!owned) return;
  if (parent) {
    mParent = parent;
    parent->mChildren.push_back(std::move(owned));
    SetSceneRecursive(parent->mScene);
  } else {
    mWorld->AddRoot(mScene ? *mScene : mWorld->ActiveScene(), std::move(owned));
  }
  if (keepWorldPose) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // World scale 6 under a parent scale of 2 gives a local scale of 3. An axis where the parent's
    // scale is zero is divided by 1, which keeps the result finite.
    Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1.0f);
    auto safe = [](float s) { return s == 0.0f ? 1.0f : s; };
    mLocalScale = worldScale / Vec3(safe(parentScale.x), safe(parentScale.y), safe(parentScale.z));
  }
  // Needed even when the pose is not kept: a watcher told during Detach may have read a matrix
  // without the new parent.
  MarkTransformChanged();
  // Comes last, so that OnEnable and OnDisable see the object in its new place.
  UpdateActiveInHierarchy(parent ? parent->mActiveInHierarchy : true);
}

void Object::SetSceneRecursive(Scene* scene) {
  mScene = scene;
  for (auto& child : mChildren) child->SetSceneRecursive(scene);
}

Object& Object::Root() {
  Object* at = this;
  while (at->mParent) at = at->mParent;
  return *at;
}

int Object::SiblingIndex() const {
  const auto& siblings = mParent ? mParent->mChildren : mScene->mRoots;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = mParent ? mParent->mChildren : mScene->mRoots;
  int current = SiblingIndex();
  if (current < 0) return;
  // The index is the final place. In A B C D, moving B to 2 first leaves A C D and then gives A C
  // B D; the highest index, 3, inserts at the end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  std::unique_ptr<Object> owned = std::move(siblings[current]);
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + index, std::move(owned));
}

// Empty parts and single dots are skipped, so Panel//Title equals Panel/Title and an empty path
// returns this object. Each part takes the first child of that name; a later sibling with the same
// name is not tried when the rest fails.
Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name.empty() || name == ".") continue;
    const Object* next = nullptr;
    for (auto& child : at->mChildren)
      if (child->mName == name) {
        next = child.get();
        break;
      }
    at = next;
  }
  return const_cast<Object*>(at);
}

Object* Object::FindDeep(std::string_view name) const {
  for (auto& child : mChildren) {
    if (child->mName == name) return child.get();
    if (Object* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (Object* at = mParent; at; at = at->mParent)
    if (at == &ancestor) return true;
  return false;
}

// ---- transform ----

// A change counts in this object's version (and so in every version below, which sums its parents') and makes the
// world transforms of its tree stale. Reading a world transform brings its parents up to date first, so below a
// stale object everything is stale, and its watchers have heard since they last read it: the marking stops there.
void Object::MarkTransformChanged() {
  ++mTransformVersion;
  for (TransformWatcher* watcher : mWatchers) watcher->TransformChanged();
  if (mWorldDirty) return;
  mWorldDirty = true;
  auto markStale = [](auto& self, Object& object) -> void {
    for (auto& child : object.mChildren) {
      if (child->mWorldDirty) continue;
      child->mWorldDirty = true;
      for (TransformWatcher* watcher : child->mWatchers) watcher->TransformChanged();
      self(self, *child);
    }
  };
  markStale(markStale, *this);
}

// Adding a watcher twice has no effect, so one Unwatch is enough. The pointer is not owned: a
// watcher must be removed before it goes away.
void Object::Watch(TransformWatcher& watcher) {
  if (std::find(mWatchers.begin(), mWatchers.end(), &watcher) == mWatchers.end()) mWatchers.push_back(&watcher);
}

void Object::Unwatch(TransformWatcher& watcher) { std::erase(mWatchers, &watcher); }

void Object::SetLocalPosition(const Vec3& position) {
  // One NaN would spread through LocalToWorld into every descendant, so the old position stays.
  if (!IsFinite(position)) {
    Log::Warn(Str("ignored a non-finite position for ", mName));
    return;
  }
  mLocalPosition = position;
  MarkTransformChanged();
}

void Object::SetLocalRotation(const Quat& rotation) {
  if (!IsFinite(rotation)) {
    Log::Warn(Str("ignored a non-finite rotation for ", mName));
    return;
  }
  mLocalRotation = glm::normalize(rotation);
  MarkTransformChanged();
}

void Object::SetLocalScale(const Vec3& scale) {
  if (!IsFinite(scale)) return;
  mLocalScale = scale;
  MarkTransformChanged();
}

void Object::SetLocalPose(const Vec3& position, const Quat& rotation) {
  if (!IsFinite(position) || !IsFinite(rotation)) return;
  mLocalPosition = position;
  mLocalRotation = glm::normalize(rotation);
  MarkTransformChanged();
}

void Object::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  bool placed = IsFinite(position) && IsFinite(rotation);
  bool scaled = IsFinite(scale);
  if (!placed && !scaled) return;
  if (placed) {
    mLocalPosition = position;
    mLocalRotation = glm::normalize(rotation);
  }
  if (scaled) mLocalScale = scale;
  MarkTransformChanged();
}

// The flag is cleared only once the parent's matrix is current, which keeps the rule
// MarkTransformChanged relies on: an up-to-date child has up-to-date parents.
const Mat4& Object::LocalToWorld() const {
  if (mWorldDirty) {
    Mat4 local = Compose(mLocalPosition, mLocalRotation, mLocalScale);
    mLocalToWorld = mParent ? mParent->LocalToWorld() * local : local;
    mWorldDirty = false;
  }
  return mLocalToWorld;
}

Mat4 Object::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Object::Position() const { return Vec3(LocalToWorld()[3]); }

void Object::SetPosition(const Vec3& position) {
  SetLocalPosition(mParent ? Vec3(mParent->WorldToLocal() * Vec4(position, 1.0f)) : position);
}

Quat Object::Rotation() const { return mParent ? mParent->Rotation() * mLocalRotation : mLocalRotation; }

void Object::SetRotation(const Quat& rotation) {
  SetLocalRotation(mParent ? glm::inverse(mParent->Rotation()) * rotation : rotation);
}

// A plain product per axis: (2, 1, 1) over (1, 3, 1) gives (2, 3, 1). Rotations in between are
// ignored, so it is approximate under a rotated, unevenly scaled parent.
Vec3 Object::LossyScale() const { return mParent ? mParent->LossyScale() * mLocalScale : mLocalScale; }

void Object::SetForward(const Vec3& forward) {
  if (Normalize(forward) == Vec3(0.0f)) return;
  SetRotation(LookRotation(forward, axis::Up));
}

void Object::LookAt(const Vec3& point, const Vec3& up) {
  Vec3 direction = point - Position();
  if (Normalize(direction) == Vec3(0.0f)) return;
  SetRotation(LookRotation(direction, up));
}

Vec3 Object::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }
Vec3 Object::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocal() * Vec4(world, 1.0f)); }
// With an own count of 3 and a parent's of 5 the result is 8, and 9 once the parent changes,
// without a write to this object.
uint64_t Object::TransformVersion() const {
  uint64_t sum = mTransformVersion;
  for (Object* at = mParent; at; at = at->mParent) sum += at->mTransformVersion;
  return sum;
}

// ---- components ----

Component* Object::AddComponent(std::string_view typeName) {
  const ComponentType* type = ComponentType::Find(typeName);
  if (!type) {
    Log::Error(Str("unknown component '", typeName, "' added to ", mName));
    return nullptr;
  }
  return Attach(type->Make(), *type, true);
}

// On an inactive object the component is only stored, and OnCreate and OnEnable wait for
// UpdateActiveInHierarchy. The object and type are set first because Register and the callbacks
// may ask for them.
Component* Object::Attach(std::unique_ptr<Component> component, const ComponentType& type, bool runCreate) {
  Component* raw = component.get();
  raw->mObject = this;
  raw->mType = &type;
  mComponents.push_back(std::move(component));
  if (!runCreate || !mActiveInHierarchy) return raw;
  Ref<Component> alive(raw);
  raw->mCreated = true;
  raw->OnCreate();
  if (alive && raw->mEnabled && !raw->mDoomed && mActiveInHierarchy && !raw->mEnabledCalled) {
    raw->mEnabledCalled = true;
    mWorld->Register(*raw);
    raw->OnEnable();
  }
  return raw;
}

}  // namespace engine
