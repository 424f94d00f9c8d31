/*
 * Moves one ring from target to target by reparenting it, and hides it when there is none.
 */
#include "game/characters/combat/SelectCircle.h"

#include "engine/object/Object.h"
#include "engine/render/Decal.h"
#include "game/core/Obj.h"

void SelectCircle::Describe(engine::Fields<SelectCircle>& fields) {
  fields.Optional("CirclePorjector", &SelectCircle::CirclePorjector);
}

void SelectCircle::UpdateSelectTarget(Obj* target) {
  if (mTargetObj.Get() == target) return;
  mTargetObj = target;
  engine::Object& circle = GetObject();
  if (!target) {
    circle.SetParent(nullptr);
    circle.SetActive(false);
    return;
  }
  circle.SetActive(true);
  circle.SetParent(&target->GetObject(), false);
  circle.SetLocalPose({0.0f, kHangHeight, 0.0f}, engine::Quat(1, 0, 0, 0));
  // The radius is read on a change of target alone; a radius of 0.5 gives a ring 1.0 across.
  if (CirclePorjector) CirclePorjector->SetSize(target->Radius() * 2.0f);
}
