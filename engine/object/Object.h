#pragma once
// An object in a scene: a name, a layer, an active flag, a transform and components, with ordered children.
// Objects are owned by their parent (or by their scene when at the root) and are only ever destroyed through
// World::Destroy, which marks at once and carries out at the frame's end.

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class World;
class ComponentType;

constexpr int kLayerCount = 32;

/// Hears of a change to the world transform of an object it watches (its own or a parent's); once told, it is told
/// again only after that transform was read (LocalToWorld, Position...), so whoever takes the news reads it.
class TransformWatcher {
 public:
  virtual void TransformChanged() = 0;

 protected:
  ~TransformWatcher() = default;
};

class Object : public Tracked {
 public:
  ~Object() override;

  const std::string& Name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  /// Layer 0..31; cameras, rays and touches filter by it.
  int Layer() const { return mLayer; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  // Activation.
  bool ActiveSelf() const { return mActiveSelf; }
  /// Active itself and all its parents.
  bool ActiveInHierarchy() const { return mActiveInHierarchy; }
  void SetActive(bool active);
  bool IsMarkedForDestruction() const { return mDoomed; }

  // Hierarchy.
  Object* Parent() const { return mParent; }
  /// Moves under a new parent (nullptr: the scene's root), keeping the world pose unless told otherwise.
  void SetParent(Object* parent, bool keepWorldPose = true);
  /// The top-most parent (this object itself at the root).
  Object& Root();
  size_t ChildCount() const { return mChildren.size(); }
  Object* Child(size_t index) const { return index < mChildren.size() ? mChildren[index].get() : nullptr; }
  /// Position among its siblings.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// A descendant by a path of names such as "Panel/Title"; nullptr when there is none.
  Object* Find(std::string_view path) const;
  /// The first descendant, at any depth, with exactly this name (depth first, in child order).
  Object* FindDeep(std::string_view name) const;
  bool IsChildOf(const Object& ancestor) const;
  Scene* GetScene() const { return mScene; }

  // Local transform.
  const Vec3& LocalPosition() const { return mLocalPosition; }
  void SetLocalPosition(const Vec3& position);
  const Quat& LocalRotation() const { return mLocalRotation; }
  void SetLocalRotation(const Quat& rotation);
  Vec3 LocalEulerAngles() const { return QuatToEuler(mLocalRotation); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
  const Vec3& LocalScale() const { return mLocalScale; }
  void SetLocalScale(const Vec3& scale);
  void SetLocalPose(const Vec3& position, const Quat& rotation);
  /// Position, rotation and scale as one change; a non-finite position or rotation leaves both, a non-finite scale
  /// leaves the scale.
  void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

  // World transform.
  Vec3 Position() const;
  void SetPosition(const Vec3& position);
  Quat Rotation() const;
  void SetRotation(const Quat& rotation);
  Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
  Vec3 LossyScale() const;
  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 Forward() const { return Rotation() * axis::Forward; }
  Vec3 Right() const { return Rotation() * axis::Right; }
  Vec3 Up() const { return Rotation() * axis::Up; }
  /// Turns +z along forward (a zero forward keeps the rotation).
  void SetForward(const Vec3& forward);
  void LookAt(const Vec3& point, const Vec3& up = axis::Up);
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }
  /// Counts changes of the world transform of this object or any parent; renderers and physics compare it.
  uint64_t TransformVersion() const;
  /// Starts and stops telling a watcher of this object's changes; it must not watch or unwatch from inside the call.
  void Watch(TransformWatcher& watcher);
  void Unwatch(TransformWatcher& watcher);

  /// How many objects have been carried off so far, in every world: while it stays the same, every object seen
  /// alive since is alive still, so a holder of many handles need not look at each one again.
  static uint64_t CarriedOffCount() { return sCarriedOff; }

  // Components.
  template <class T>
  T* AddComponent();
  /// Adds a component by its registered type name; nullptr (and an error) for an unknown name.
  Component* AddComponent(std::string_view typeName);
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  size_t ComponentCount() const { return mComponents.size(); }
  Component* ComponentAt(size_t index) const { return mComponents[index].get(); }

 private:
  friend class World;
  friend class Scene;
  friend class Component;
  friend class Loader;
  Object(World& world, std::string name);

  Component* Attach(std::unique_ptr<Component> component, const ComponentType& type, bool runCreate);
  void UpdateActiveInHierarchy(bool parentActive);
  void MarkTransformChanged();
  void SetSceneRecursive(Scene* scene);

  static inline uint64_t sCarriedOff = 0;

  World* mWorld;
  std::string mName;
  // What a change of transform reads and writes, side by side: an animated model changes dozens of these a step.
  Object* mParent = nullptr;
  Vec3 mLocalPosition{0.0f};
  Quat mLocalRotation{1, 0, 0, 0};
  Vec3 mLocalScale{1.0f};
  mutable bool mWorldDirty = true;
  uint64_t mTransformVersion = 1;
  std::vector<TransformWatcher*> mWatchers;
  std::vector<std::unique_ptr<Object>> mChildren;
  mutable Mat4 mLocalToWorld{1.0f};

  int mLayer = 0;
  bool mActiveSelf = true;
  bool mActiveInHierarchy = false;
  bool mDoomed = false;
  Scene* mScene = nullptr;
  std::vector<std::unique_ptr<Component>> mComponents;
};

// ---- templates ----

template <class T>
T* Object::GetComponent() const {
  for (auto& component : mComponents)
    if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsMarkedForDestruction()) return match;
  return nullptr;
}

template <class T>
void Object::GetComponents(std::vector<T*>& out) const {
  for (auto& component : mComponents)
    if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsMarkedForDestruction())
      out.push_back(match);
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !mActiveInHierarchy) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (auto& child : mChildren)
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !mActiveInHierarchy) return;
  GetComponents<T>(out);
  for (auto& child : mChildren) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* at = this; at; at = at->mParent)
    if (T* found = at->GetComponent<T>()) return found;
  return nullptr;
}

}  // namespace engine

#include "engine/object/ComponentType.h"

template <class T>
T* engine::Object::AddComponent() {
  return static_cast<T*>(Attach(std::make_unique<T>(), ComponentType::Of<T>(), true));
}
