#include "game/core/records/MoveAnimation.h"

#include "game/core/util/MathUtil.h"

void MoveAnimation::Init() {
  Velocity.y = 0.0f;
  Speed = glm::length(Velocity);
  Angle = MathUtil::HorizontalAngle(Velocity);
  // PENDING: the animator's hash of kLayerPrefix + StateName; there is no animator yet.
  StateHash = 0;
}
