#pragma once
// The walking target of the tutorial: a marker on a scene object and a pointer on screen (or on its edge when the
// target is off screen or behind the camera). Once the player comes within the arrival radius of the marker it
// runs the arrival handler, at most once per target and never in the pass that sets the target.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/core/DelegateDefine.h"
#include "game/ui/UIBase.h"

namespace engine {
class Sprite;
}

class MoveTargetRootLogic : public UIBase<MoveTargetRootLogic> {
 public:
  static constexpr const char* kName = "MoveTargetRoot";
  static constexpr float kMarkerHeight = 1.5f;  // metres above the target the pointer aims at
  static constexpr float kEdge = 10.0f;         // units the pointer keeps from the screen's edges
  static constexpr float kTopEdge = 450.0f;     // highest the pointer goes

  static void Describe(engine::Fields<MoveTargetRootLogic>& fields);
  void OnCreate() override;
  void OnLateFrame() override;

  /// Marks a target; checkSqrDis is the arrival radius squared in m².
  void ShowMoveTarget(engine::Object* target, bool isShowSceneTip, DelegateDefine::NoParamDelegate onArriveTarget,
                      float checkSqrDis, bool isShowUITip);
  /// Takes the scene marker back under this window.
  void HideMoveTarget();
  /// Places the pointer and checks the arrival.
  void Follow();

  engine::Ref<engine::Object> FollowTarget;
  engine::Ref<engine::Object> TargetPicRoot;
  engine::Ref<engine::Object> MoveTargetObj;
  engine::Ref<engine::Sprite> TargetPic;

 private:
  DelegateDefine::NoParamDelegate OnArriveTarget;
  engine::Ref<engine::Object> mPlayerPos;
  float mCheckSqrDis = 0.0f;
  int delayCheck = 0;
};
