/*
 * Tests the distance first, then the angle between the source's forward axis and the target.
 */
#include "game/characters/AreaCheckTool.h"

#include "engine/object/Object.h"

#include <algorithm>
#include <cmath>

bool AreaCheckTool::CheckInSector(const engine::Vec3& targetPos, const engine::Object& source, float forwardDistance,
                                  float angle) {
  engine::Vec3 toTarget = targetPos - source.Position();
  float distance = glm::length(toTarget);
  if (distance >= forwardDistance) return false;
  // A zero vector has no direction to divide out, so a target at the source's own position counts
  // as inside.
  if (distance <= 0.0f) return true;
  float cosine = glm::dot(toTarget / distance, glm::normalize(source.Forward()));
  // Rounding can push the cosine just past 1, where acos gives NaN.
  float degrees = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
  return degrees <= angle * 0.5f + kSectorSlack;
}
