#pragma once
// A sphere collider: stones, bombs, round pick-ups.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& fields);

  Shape GetShape() const override { return Shape::Sphere; }
  /// Metres; a scaled object uses its largest scale.
  float Radius() const { return mRadius; }
  void SetRadius(float radius);

 protected:
  bool ContainsLocal(const Vec3& point) const override;

 private:
  float mRadius = 0.5f;
};

}  // namespace engine
