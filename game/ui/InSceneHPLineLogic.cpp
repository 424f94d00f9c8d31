/*
 * Each change of hit points switches the object on and restarts a countdown. The late frame step
 * places and turns the bar while the countdown runs, then switches the object off until the next
 * change.
 */
#include "game/ui/InSceneHPLineLogic.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/ui/HpLineLogic.h"

void InSceneHPLineLogic::Describe(engine::Fields<InSceneHPLineLogic>& fields) {
  fields.Optional("TargetObj", &InSceneHPLineLogic::TargetObj);
  fields.Required("HpLine", &InSceneHPLineLogic::HpLine);
  fields.Optional("HP_SHOW_TIME", &InSceneHPLineLogic::HP_SHOW_TIME);
}

void InSceneHPLineLogic::OnFirstFrame() {
  if (engine::Camera* camera = engine::Camera::Main()) mCameraTransform = &camera->GetObject();
}

void InSceneHPLineLogic::UpdateHPLine(float newVal, float curVal) {
  GetObject().SetActive(true);
  // Set anew, not added to: with 3 s, a second change after 2 s keeps the bar up until 5 s.
  mShowTimeCount = HP_SHOW_TIME;
  if (HpLine) HpLine->UpdateHp(newVal, curVal);
}

void InSceneHPLineLogic::OnLateFrame() {
  if (mShowTimeCount <= 0.0f) return;
  engine::Object& self = GetObject();
  if (TargetObj) self.SetPosition(TargetObj->Position() + engine::axis::Up * kHeightMetres);
  if (mCameraTransform) {
    engine::Quat turn = mCameraTransform->Rotation();
    self.SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Aims at a point straight back along the camera's view, so the bar lies parallel to the
    // screen instead of turning towards the camera's position.
    self.LookAt(self.Position() - turn * engine::axis::Forward, turn * engine::axis::Up);
  }
  mShowTimeCount -= engine::Time::DeltaTime();
  if (mShowTimeCount <= 0.0f) self.SetActive(false);
}
