/*
 * Turns drags into rotation of the look target and lends the camera object out by changing its
 * parent. UpdateDeltaPos only stores scaled amounts and OnFrame applies them, so one call keeps
 * turning the target until other amounts are stored. LerpToTarget and LerpBack work on the child
 * found in OnFirstFrame and do nothing while it is missing.
 */
#include "game/characters/player/CameraCtl.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameDefine.h"
#include "game/core/GameSettingData.h"

#include <algorithm>

namespace {

constexpr const char* kLookTargetName = "CameraTargetObj";

/// The sensitivity setting as an index of the drag factors; a setting out of range reads as the middle one.
size_t SensitivityIndex() {
  int index = GameSettingData::SensitiveVal;
  if (index < 0 || index >= static_cast<int>(GameDefine::xSensitiveVal.size()))
    index = GameSettingData::kNormalSensitivity;
  return static_cast<size_t>(index);
}

/// Puts the camera proper at its holder's origin on the next tween step, paused game or not.
void SnapToHolder(engine::Object* camera, bool unscaled) {
  if (!engine::Tweens::Exists()) {
    camera->SetLocalPose(engine::Vec3(0.0f), engine::Quat(1, 0, 0, 0));
    return;
  }
  engine::Tweens& tweens = engine::Tweens::Current();
  tweens.MoveLocal(camera, engine::Vec3(0.0f), 0.0f, engine::TweenOptions().Unscaled(unscaled));
  tweens.RotateLocal(camera, engine::Quat(1, 0, 0, 0), 0.0f, engine::TweenOptions().Unscaled(unscaled));
}

}  // namespace

void CameraCtl::OnFirstFrame() {
  if (!LookTarget) LookTarget = engine::World::Current().FindObject(kLookTargetName);
  CamTrans = GetObject().Child(0);
}

void CameraCtl::OnFrame() {
  if (!LookTarget) return;
  engine::Vec3 angles = LookTarget->EulerAngles();
  // Adds to the current angles and resets roll to 0. With mDeltaX = 10 and mDeltaY = 10, yaw grows
  // by 10 degrees and pitch changes by 10 * -0.2 = -2.
  LookTarget->SetEulerAngles({angles.x + mDeltaY * kPitchPerDrag, angles.y + mDeltaX, 0.0f});
}

void CameraCtl::UpdateDeltaPos(float x, float y) {
  size_t index = SensitivityIndex();
  mDeltaX = x * GameDefine::xSensitiveVal[index];
  mDeltaY = y * GameDefine::ySensitiveVal[index];
}

void CameraCtl::SetLookAtLerp(const engine::Vec3& targetPos, float lerpTime) {
  if (!LookTarget || !engine::Tweens::Exists()) return;
  engine::Tweens::Current().LookAt(LookTarget, targetPos, lerpTime);
}

void CameraCtl::LerpToTarget(engine::Object* target) {
  if (!CamTrans || !target) return;
  // Old tweens go before SnapToHolder queues its own; in the other order the snap would be killed
  // too. KillAll is not limited to the camera's tweens.
  if (engine::Tweens::Exists()) engine::Tweens::Current().KillAll();
  CamTrans->SetParent(target);
  SnapToHolder(CamTrans.Get(), true);
}

void CameraCtl::LerpBack() {
  if (!CamTrans) return;
  if (engine::Tweens::Exists()) engine::Tweens::Current().KillAll();
  CamTrans->SetParent(&GetObject());
  SnapToHolder(CamTrans.Get(), false);
}
