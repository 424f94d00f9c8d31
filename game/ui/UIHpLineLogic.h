#pragma once
// An NPC's hit-point bar on the HUD: it follows its owner on screen for a few seconds after each change and then
// hides itself.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

class HpLineLogic;

class UIHpLineLogic : public engine::Component {
 public:
  static void Describe(engine::Fields<UIHpLineLogic>& fields);

  /// Binds the bar to its owner.
  void Reset(engine::Object* target) { FollowTarget = target; }
  /// Shows the bar for HP_SHOW_TIME and animates it from curVal to newVal (fractions).
  void UpdateHPLine(float newVal, float curVal);
  void OnLateFrame() override;

  engine::Ref<engine::Object> FollowTarget;
  engine::Ref<engine::Object> RootObj;  // what is placed on screen
  float DeltaPos = 2.1f;                // metres above the owner
  engine::Ref<HpLineLogic> HpLine;
  float HP_SHOW_TIME = 3.0f;  // seconds of game time

 private:
  float mShowTimeCount = 0.0f;
};

/// The pool of NPC bars: each NPC takes one for its whole life.
class UIHpLineRootLogic : public engine::Component {
 public:
  static constexpr const char* kName = "HpLineRoot";

  static void Describe(engine::Fields<UIHpLineRootLogic>& fields);
  /// The one pool of the current scene, or null.
  static UIHpLineRootLogic* Instance();
  void OnCreate() override;
  void OnDestroy() override;

  /// Hands out a bar, cloning one when none is free.
  UIHpLineLogic* GetHpLine();

  std::vector<engine::Ref<UIHpLineLogic>> EnableHpLineList;
  std::vector<engine::Ref<UIHpLineLogic>> DisableHpLineList;
};
