/*
 * Hangs an icon over a target and places it again in each late frame, from the camera's current
 * position and rotation. The geometry sits in the static PlaceFacing, which takes all it needs as
 * arguments, so InSceneFoodBtn can use it without deriving from this class.
 */
#include "game/ui/InSceneIcon.h"

#include "engine/render/Camera.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/GameManager.h"

#include <algorithm>

void InSceneIcon::Describe(engine::Fields<InSceneIcon>& fields) {
  fields.Optional("IconPic", &InSceneIcon::IconPic);
  fields.Optional("TargetObj", &InSceneIcon::TargetObj);
  fields.Optional("DeltaPos", &InSceneIcon::DeltaPos);
  fields.Optional("BtnLabel", &InSceneIcon::BtnLabel);
}

void InSceneIcon::OnCreate() {
  if (engine::Camera* camera = engine::Camera::Main()) mCameraTransform = &camera->GetObject();
}

void InSceneIcon::Reset(engine::Object* target, engine::Vec3 deltaPos, const std::string& iconPic,
                        const std::string& btnStr, DelegateDefine::NoParamDelegate clickIcon, int width, int height) {
  onClickIcon = std::move(clickIcon);
  TargetObj = target;
  DeltaPos = deltaPos;
  if (IconPic) {
    IconPic->SetSpriteName(iconPic);
    // The sprite's own size comes first; a positive width then replaces it, together with the
    // height.
    IconPic->MakePixelPerfect();
    if (width > 0) IconPic->SetSize(width, height);
  }
  if (BtnLabel) BtnLabel->SetText(btnStr);
  // Placed at once, so the button need not wait at its old spot for the next late frame.
  Place();
}

void InSceneIcon::OnLateFrame() { Place(); }

void InSceneIcon::Place() {
  if (!mCameraTransform) OnCreate();
  if (mCameraTransform && TargetObj) PlaceFacing(GetObject(), *mCameraTransform, *TargetObj, DeltaPos);
}

void InSceneIcon::PlaceFacing(engine::Object& button, const engine::Object& camera, const engine::Object& target,
                              engine::Vec3 deltaPos) {
  engine::Quat turn = camera.Rotation();
  engine::Vec3 at = target.Position() + engine::axis::Up * deltaPos.y + (turn * engine::axis::Right) * deltaPos.x +
                    (turn * engine::axis::Forward) * deltaPos.z;
  button.SetPosition(at);
  // Faces along the camera's back with the camera's up, then half a turn so the picture reads the right way.
  button.SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  button.LookAt(at - turn * engine::axis::Forward, turn * engine::axis::Up);
  // Multiplied on the right, so the half turn goes about the button's own up axis and not the
  // world's.
  button.SetRotation(button.Rotation() * engine::EulerToQuat({0.0f, 180.0f, 0.0f}));
  float t = std::clamp(glm::length(at - camera.Position()) / kFullSizeMetres, 0.0f, 1.0f);
  // At 5 m, t is 0.5 and the scale 0.2 + 0.8 * 0.5 = 0.6. The clamp holds it at 1 from 10 m on.
  float scale = kNearScale + (1.0f - kNearScale) * t;
  button.SetLocalScale({scale, scale, scale});
}

void InSceneIcon::OnClickIcon() {
  GameManager* game = GameManager::Instance();
  // A tap that comes too early is dropped, not kept for later.
  if (!game || !game->IsTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL) || !onClickIcon) return;
  onClickIcon();
}
