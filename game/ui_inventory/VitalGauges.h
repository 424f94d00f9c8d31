#pragma once
// The health number with its two-bar gauge and the hunger and thirst numbers with their fills, as the status panel
// and the character panel both show them. A change is animated on unscaled time, so it runs while a window has
// paused the game: on a health gain the front bar eases up to the back bar, on a loss the back bar eases down to the
// front bar, and the numbers count from the old value to the new one. The widgets stay the owner's fields; this keeps
// the animation and draws into them.

#include "engine/object/Ref.h"

namespace engine {
class Label;
class Sprite;
class ProgressBar;
}  // namespace engine

class VitalGauges {
 public:
  static constexpr float kHpGainRate = 1.6f;  // animation progress per second: a gain takes 0.625 s
  static constexpr float kHpLossRate = 2.0f;  // a loss takes 0.5 s
  static constexpr float kVitalRate = 2.0f;   // hunger and thirst take 0.5 s

  /// The owner's widgets; any may be missing from its layout.
  struct Widgets {
    engine::Ref<engine::Label>& HpLabel;
    engine::Ref<engine::ProgressBar>& HpTopSlider;
    engine::Ref<engine::ProgressBar>& HpReduceSlider;
    engine::Ref<engine::Label>& HungryLabel;
    engine::Ref<engine::Sprite>& HungryPic;
    engine::Ref<engine::Label>& ThirstyLabel;
    engine::Ref<engine::Sprite>& ThirstyPic;
  };

  /// idleVital: the hunger and thirst progress before any change (1 or more: no animation runs).
  VitalGauges(Widgets widgets, float idleVital);
  // It draws into its owner's fields, so it stays with its owner.
  VitalGauges(const VitalGauges&) = delete;
  VitalGauges& operator=(const VitalGauges&) = delete;

  /// Health goes from preVal to newVal of maxHp: the back bar shows the larger, the front bar the smaller.
  void UpdateHPUI(int newVal, int preVal, int maxHp);
  /// Hunger goes from curVal to newVal; the number shows curVal now.
  void UpdateHungryUI(int newVal, int curVal);
  void UpdateThirstyUI(int newVal, int curVal);
  /// One frame of every running animation; dt is unscaled.
  void Step(float dt, int maxHungry, int maxThirsty);

 private:
  Widgets mWidgets;
  bool mAddHpFlag = false;
  float mHpLerpTime = 2.0f;  // 1 or more: no animation runs
  int mHpCurVal = 0;
  int mHpTargetVal = 0;
  int mCurHungryVal = 0;
  int mTargetHungryVal = 0;
  float mHungryLerpTime;
  int mCurThirstyVal = 0;
  int mTargetThirstyVal = 0;
  float mThirstyLerpTime;
};
