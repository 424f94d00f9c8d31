/*
 * Joins InSceneIcon's placing in the scene with the run and enter parts of MapPlaceBtnParts. The
 * base keeps the button over its target, while the parts hold what is shown and decide which
 * handler a tap runs.
 */
#include "game/ui/InSceneMapBtn.h"

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"

#include <string>
#include <utility>

void InSceneMapBtn::Describe(engine::Fields<InSceneMapBtn>& fields) {
  // A pointer to a base member has the base's type, so it is cast to fit the fields of this class.
  fields.Optional("IconPic", static_cast<engine::Ref<engine::Sprite> InSceneMapBtn::*>(&InSceneIcon::IconPic));
  fields.Optional("TargetObj", static_cast<engine::Ref<engine::Object> InSceneMapBtn::*>(&InSceneIcon::TargetObj));
  fields.Optional("DeltaPos", static_cast<engine::Vec3 InSceneMapBtn::*>(&InSceneIcon::DeltaPos));
  fields.Optional("BtnLabel", static_cast<engine::Ref<engine::Label> InSceneMapBtn::*>(&InSceneIcon::BtnLabel));
  DescribeParts(fields);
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
  ResetParts(std::move(clickRunBtn), std::move(clickEnterBtn));
  Place();
}

void InSceneMapBtn::OnClickIcon() {
  // The base's tutorial check does not apply here. A shown run offer takes the tap even without a
  // handler; the enter button is not tried then.
  if (RunShown()) {
    if (onClickRunBtn) onClickRunBtn();
  } else if (EnterShown()) {
    if (onClickEnterBtn) onClickEnterBtn();
  }
}
