/*
 * Vertical motion never adds to Speed, because y is cleared before the length is taken.
 */
#include "game/core/records/MoveAnimation.h"

#include "engine/animation/AnimatorController.h"
#include "game/core/util/MathUtil.h"

#include <string>

void MoveAnimation::Init() {
  Velocity.y = 0.0f;
  Speed = glm::length(Velocity);
  Angle = MathUtil::HorizontalAngle(Velocity);
  StateHash = engine::AnimatorHash(std::string(kLayerPrefix) + StateName);
}
