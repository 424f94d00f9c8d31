#pragma once
// A capsule collider: characters and trunks. A standing character is typically 1.8 high with radius 0.4 and its
// centre at 0.9, so that the capsule's foot is the object's origin.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  static void Describe(Fields<CapsuleCollider>& fields);

  Shape GetShape() const override { return Shape::Capsule; }
  /// Full height in metres, both end caps included (never less than the diameter).
  float Height() const { return mHeight; }
  void SetHeight(float height);
  float Radius() const { return mRadius; }
  void SetRadius(float radius);
  /// The long axis in the object's local space: 0 x, 1 y, 2 z.
  int Direction() const { return mDirection; }
  void SetDirection(int axis);

 protected:
  bool ContainsLocal(const Vec3& point) const override;

 private:
  float mHeight = 2.0f;
  float mRadius = 0.5f;
  int mDirection = 1;
};

}  // namespace engine
