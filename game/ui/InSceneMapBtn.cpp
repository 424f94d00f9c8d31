#include "game/ui/InSceneMapBtn.h"

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/util/TimeTools.h"

#include <string>
#include <utility>

namespace {
void Show(const engine::Ref<engine::Object>& part, bool on) {
  if (part && part->ActiveSelf() != on) part->SetActive(on);
}
bool Shown(const engine::Ref<engine::Object>& part) { return part && part->ActiveSelf(); }
}  // namespace

void InSceneMapBtn::Describe(engine::Fields<InSceneMapBtn>& fields) {
  fields.Optional("IconPic", static_cast<engine::Ref<engine::Sprite> InSceneMapBtn::*>(&InSceneIcon::IconPic));
  fields.Optional("TargetObj", static_cast<engine::Ref<engine::Object> InSceneMapBtn::*>(&InSceneIcon::TargetObj));
  fields.Optional("DeltaPos", static_cast<engine::Vec3 InSceneMapBtn::*>(&InSceneIcon::DeltaPos));
  fields.Optional("BtnLabel", static_cast<engine::Ref<engine::Label> InSceneMapBtn::*>(&InSceneIcon::BtnLabel));
  fields.Optional("RunBtnRoot", &InSceneMapBtn::RunBtnRoot);
  fields.Optional("RunBtnLabel", &InSceneMapBtn::RunBtnLabel);
  fields.Optional("EnterBtnRoot", &InSceneMapBtn::EnterBtnRoot);
  fields.Optional("RestTimeRoot", &InSceneMapBtn::RestTimeRoot);
  fields.Optional("RestTimeLabel", &InSceneMapBtn::RestTimeLabel);
  fields.Optional("LockPicRoot", &InSceneMapBtn::LockPicRoot);
  fields.Optional("NewPicRoot", &InSceneMapBtn::NewPicRoot);
}

void InSceneMapBtn::OnCreate() {
  InSceneIcon::OnCreate();
  if (!mCameraTransform)
    if (engine::Camera* camera = engine::Camera::Main()) mCameraTransform = &camera->GetObject();
}

void InSceneMapBtn::Reset(engine::Object* target, engine::Vec3 deltaPos, DelegateDefine::NoParamDelegate clickRunBtn,
                          DelegateDefine::NoParamDelegate clickEnterBtn) {
  TargetObj = target;
  DeltaPos = deltaPos;
  onClickRunBtn = std::move(clickRunBtn);
  onClickEnterBtn = std::move(clickEnterBtn);
  Show(RestTimeRoot, false);
  Show(EnterBtnRoot, false);
  Show(RunBtnRoot, false);
  Show(NewPicRoot, false);
  Show(LockPicRoot, false);
  Place();
}

void InSceneMapBtn::UpdateLockPic(bool isActive) { Show(LockPicRoot, isActive); }
void InSceneMapBtn::UpdateNewPic(bool isActive) { Show(NewPicRoot, isActive); }

void InSceneMapBtn::HideBtn() {
  Show(EnterBtnRoot, false);
  Show(RunBtnRoot, false);
  Show(RestTimeRoot, false);
}

void InSceneMapBtn::UpdateBtn(bool isRun, int val) {
  Show(RestTimeRoot, false);
  Show(RunBtnRoot, isRun);
  Show(EnterBtnRoot, !isRun);
  if (isRun && RunBtnLabel) RunBtnLabel->SetText("Run -" + std::to_string(val));
}

void InSceneMapBtn::UpdateTimeLabel(int restTime) {
  Show(RunBtnRoot, false);
  Show(EnterBtnRoot, false);
  Show(RestTimeRoot, true);
  if (RestTimeLabel) RestTimeLabel->SetText(TimeTools::GetMinSecStr(restTime));
}

void InSceneMapBtn::OnClickIcon() {
  if (Shown(RunBtnRoot)) {
    if (onClickRunBtn) onClickRunBtn();
  } else if (Shown(EnterBtnRoot)) {
    if (onClickEnterBtn) onClickEnterBtn();
  }
}
