#pragma once
// The shape of an object for contacts, triggers and rays. A collider under a rigidbody (on its object or a child
// without a rigidbody of its own) becomes part of that body; any other collider is scenery that follows its object.
// A trigger reports overlaps instead of pushing back, and rays pass through it.

#include "engine/object/Object.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule, Mesh };

  /// Which kind of collider this is; the physics world builds its shape from it.
  virtual Shape GetShape() const = 0;

  /// Offset of the shape's middle from the object's origin, in the object's local space.
  const Vec3& Center() const { return mCenter; }
  void SetCenter(const Vec3& center);
  bool IsTrigger() const { return mIsTrigger; }
  void SetTrigger(bool trigger);
  /// Sliding friction, 0 (ice) and up; of two touching colliders the lower counts.
  float Friction() const { return mFriction; }
  void SetFriction(float friction);
  /// Share of the approach speed given back on impact, 0..1; of two touching colliders the higher counts.
  float Bounciness() const { return mBounciness; }
  void SetBounciness(float bounciness);

  /// The enabled rigidbody this collider moves with, if any.
  Rigidbody* AttachedBody() const;
  /// Whether a world point lies inside the shape (always false for meshes, which enclose nothing).
  bool Contains(const Vec3& worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  template <class T>
  static void DescribeCommon(Fields<T>& fields) {
    fields.Optional("Center", static_cast<Vec3 T::*>(&Collider::mCenter));
    fields.Optional("IsTrigger", static_cast<bool T::*>(&Collider::mIsTrigger));
    fields.Optional("Friction", static_cast<float T::*>(&Collider::mFriction));
    fields.Optional("Bounciness", static_cast<float T::*>(&Collider::mBounciness));
  }
  /// Inside test in the object's local space with the centre already taken off.
  virtual bool ContainsLocal(const Vec3& point) const = 0;
  /// Tells the physics world that the shape changed, so it is rebuilt before the next step or ray.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  int mPhysicsId = 0;  // the physics world's handle; 0 while not registered
  Vec3 mCenter{0.0f};
  bool mIsTrigger = false;
  float mFriction = 0.6f;
  float mBounciness = 0.0f;
};

}  // namespace engine
