/*
 * Holds a box's edge lengths, reports changes through ShapeChanged and tests local points against
 * the half extents.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
  DescribeCommon(fields);
  fields.Optional("Size", &BoxCollider::mSize);
}

void BoxCollider::SetSize(const Vec3& size) {
  if (!IsFinite(size) || size == mSize) return;
  mSize = glm::abs(size);
  ShapeChanged();
}

bool BoxCollider::ContainsLocal(const Vec3& point) const {
  // Describe binds mSize directly, so a negative edge can bypass SetSize.
  Vec3 half = 0.5f * glm::abs(mSize);
  return std::fabs(point.x) <= half.x && std::fabs(point.y) <= half.y && std::fabs(point.z) <= half.z;
}

}  // namespace engine
