/*
 * Places a camera behind a target, eased once per late frame or at once through ResetPos. Both
 * paths run Prepare, take a zoom scale from WantedScale, build a position from heading, distance
 * and side offset, lift it off the floor and aim at the target. UpdateFollow eases from the
 * camera's current height and heading, so that pose is its state between frames, together with
 * mViewScale.
 */
#include "game/characters/player/SmoothFollow.h"

#include "engine/math/Math.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "game/core/GameEnums.h"
#include "game/world/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kDefaultTargetName = "CameraTargetObj";

/// World forward turned about the vertical by a heading in degrees.
engine::Vec3 HeadingForward(float headingDeg) {
  // 0 degrees gives (0, 0, 1) and 90 degrees gives (1, 0, 0).
  float rad = headingDeg * engine::kDegToRad;
  return {std::sin(rad), 0.0f, std::cos(rad)};
}

/// Lifts a camera position out of the ground: at least kMinFloorClearance above the floor under it. Off the floor
/// (nothing under it) the position stands as it is.
engine::Vec3 AboveFloor(engine::Vec3 pos) {
  engine::RaycastHit hit;
  // With the floor at 2.0, a camera at 1.8 goes up to 2.5 and one at 4.0 stays.
  if (SceneManager::GetSceneHitInfo(pos.x, pos.z, hit, 1 << static_cast<int>(LAYER_DEFINE::FLOOR)))
    pos.y = std::max(pos.y, hit.point.y + SmoothFollow::kMinFloorClearance);
  return pos;
}

}  // namespace

void SmoothFollow::OnFirstFrame() { Prepare(); }

bool SmoothFollow::Prepare() {
  // Done once, so later changes to distance or height leave viewDis alone; the defaults 10 and 5
  // give about 11.18 metres.
  if (!mPrepared) {
    mPrepared = true;
    if (!targetTransform) targetTransform = engine::World::Current().FindObject(kDefaultTargetName);
    viewDis = std::sqrt(distance * distance + height * height);
  }
  if (!mainCameraTransform) mainCameraTransform = &GetObject();
  return static_cast<bool>(targetTransform);
}

float SmoothFollow::WantedScale() {
  if (!UseRayTest) return targetScale;
  engine::Vec3 from = targetTransform->Position();
  engine::Vec3 toward = mainCameraTransform->Position() - from;
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  hitInfo = engine::RaycastHit{};
  bool hit = physics && viewDis > 0.0f && physics->Raycast(from, toward, viewDis, kWallMask, hitInfo);
  // A wall 5.59 metres away on an 11.18 metre test gives 0.5. A zero viewDis never reaches the
  // division, because hit is then false.
  targetScale = hit ? glm::length(hitInfo.point - from) / viewDis : 1.0f;
  return targetScale;
}

void SmoothFollow::ResetPos() {
  if (!Prepare()) return;
  engine::Object& target = *targetTransform;
  engine::Object& camera = *mainCameraTransform;
  mViewScale = WantedScale();
  engine::Vec3 targetPos = target.Position();
  float heading = target.EulerAngles().y;
  // Height of the point that lies distance metres behind the target along its own forward, so a
  // pitched target raises or lowers the camera.
  float referenceHeight = (targetPos - target.Forward() * distance).y;
  engine::Vec3 pos = targetPos - (HeadingForward(heading) * distance + target.Right() * right) * mViewScale;
  pos.y = referenceHeight + height * mViewScale;
  camera.SetPosition(AboveFloor(pos));
  camera.LookAt(targetPos);
}

void SmoothFollow::UpdateFollow() {
  if (!Prepare()) return;
  engine::Object& target = *targetTransform;
  engine::Object& camera = *mainCameraTransform;
  // Half the gap closes per call whatever the frame time: from 1.0 towards 0.4 the scale goes to
  // 0.7, then 0.55.
  mViewScale = engine::Lerp(mViewScale, WantedScale(), kScaleEasePerFrame);
  engine::Vec3 targetPos = target.Position();
  float wantedHeading = target.EulerAngles().y;
  float wantedHeight = (targetPos - target.Forward() * distance).y + height * mViewScale;
  float dt = engine::Time::DeltaTime();
  // At a frame time of 0.02 the default dampings give shares of 0.2 for heading and 0.06 for
  // height.
  float heading = engine::LerpAngle(camera.EulerAngles().y, wantedHeading, rotationDamping * dt);
  float cameraHeight = engine::Lerp(camera.Position().y, wantedHeight, heightDamping * dt);
  engine::Vec3 pos = targetPos - (HeadingForward(heading) * distance + target.Right() * right) * mViewScale;
  pos.y = cameraHeight;
  // The position is set first because LookAt aims from where the camera stands.
  camera.SetPosition(AboveFloor(pos));
  camera.LookAt(targetPos);
}
