/*
 * Keeps a sphere's radius, announces changes through ShapeChanged and tests points in local space.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
  DescribeCommon(fields);
  fields.Optional("Radius", &SphereCollider::mRadius);
}

void SphereCollider::SetRadius(float radius) {
  if (!std::isfinite(radius) || radius == mRadius) return;
  mRadius = std::fabs(radius);
  ShapeChanged();
}

// Points on the surface count as inside; fabs lets a negative radius work too.
bool SphereCollider::ContainsLocal(const Vec3& point) const { return glm::length(point) <= std::fabs(mRadius); }

}  // namespace engine
