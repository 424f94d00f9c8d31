/*
 * Keeps a capsule's height, radius and axis, and tests points by their distance to its inner
 * segment.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
  DescribeCommon(fields);
  fields.Optional("Height", &CapsuleCollider::mHeight);
  fields.Optional("Radius", &CapsuleCollider::mRadius);
  fields.Optional("Direction", &CapsuleCollider::mDirection);
}

void CapsuleCollider::SetHeight(float height) {
  if (!std::isfinite(height) || height == mHeight) return;
  mHeight = std::fabs(height);
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  if (!std::isfinite(radius) || radius == mRadius) return;
  mRadius = std::fabs(radius);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  axis = std::clamp(axis, 0, 2);
  if (axis == mDirection) return;
  mDirection = axis;
  ShapeChanged();
}

bool CapsuleCollider::ContainsLocal(const Vec3& point) const {
  // Describe binds the field directly, so the range is enforced again before it indexes a vector.
  int axis = std::clamp(mDirection, 0, 2);
  float radius = std::fabs(mRadius);
  // Height 2 and radius 0.5 leave 0.5 on each side of the centre. A height below the diameter
  // gives 0, which makes the shape a sphere.
  float halfSegment = std::max(0.5f * std::fabs(mHeight) - radius, 0.0f);
  Vec3 nearest(0.0f);
  nearest[axis] = std::clamp(point[axis], -halfSegment, halfSegment);
  return glm::length(point - nearest) <= radius;
}

}  // namespace engine
