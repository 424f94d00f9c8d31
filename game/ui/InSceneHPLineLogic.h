#pragma once
// An NPC's hit-point bar hung in the scene 1.8 m over its owner, facing the camera, shown for a few seconds after
// each change.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

class HpLineLogic;

class InSceneHPLineLogic : public engine::Component {
 public:
  static constexpr float kHeightMetres = 1.8f;

  static void Describe(engine::Fields<InSceneHPLineLogic>& fields);
  void OnFirstFrame() override;
  void OnLateFrame() override;

  /// Shows the bar for HP_SHOW_TIME and animates it from curVal to newVal (fractions).
  void UpdateHPLine(float newVal, float curVal);

  engine::Ref<engine::Object> TargetObj;
  engine::Ref<HpLineLogic> HpLine;
  float HP_SHOW_TIME = 3.0f;  // seconds of game time

 private:
  float mShowTimeCount = 0.0f;
  engine::Ref<engine::Object> mCameraTransform;
};
