/*
 * Animates changes of health, hunger and thirst in the owner's widgets. An Update call stores the
 * old and new value and sets a progress counter to 0; Step, meant to run once per frame, raises
 * the counter and draws the values between until it reaches 1. A counter at 1 or more is at rest,
 * so Step then leaves those widgets alone.
 */
#include "game/ui_inventory/VitalGauges.h"

#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Sprite.h"

#include <algorithm>
#include <string>

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
float Lerp(float from, float to, float t) { return from + (to - from) * t; }
float Share(int value, int max) { return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f; }

/// One step of a hunger or thirst count: the number and the fill follow the truncated value.
void StepVital(float& progress, int from, int to, float dt, int max, engine::Label* label, engine::Sprite* fill) {
  // Tested before the step is added, so the frame that passes 1 still draws: there Clamp01 gives 1
  // and the number lands on the target.
  if (progress >= 1.0f) return;
  progress += VitalGauges::kVitalRate * dt;
  int v = static_cast<int>(Lerp(static_cast<float>(from), static_cast<float>(to), Clamp01(progress)));
  if (label) label->SetText(std::to_string(v));
  if (fill && max > 0) fill->SetFillAmount(Share(v, max));
}

}  // namespace

VitalGauges::VitalGauges(Widgets widgets, float idleVital)
    : mWidgets(widgets), mHungryLerpTime(idleVital), mThirstyLerpTime(idleVital) {}

// Health falling from 80 to 50 of 100 sets the back bar to 0.8 and the front bar to 0.5 at once;
// Step then brings the back bar down to 0.5.
void VitalGauges::UpdateHPUI(int newVal, int preVal, int maxHp) {
  if (mWidgets.HpLabel) mWidgets.HpLabel->SetText(std::to_string(preVal));
  mHpCurVal = preVal;
  mHpTargetVal = newVal;
  mAddHpFlag = preVal < newVal;
  if (mWidgets.HpReduceSlider) mWidgets.HpReduceSlider->SetValue(Share(std::max(preVal, newVal), maxHp));
  if (mWidgets.HpTopSlider) mWidgets.HpTopSlider->SetValue(Share(std::min(preVal, newVal), maxHp));
  mHpLerpTime = 0.0f;
}

void VitalGauges::UpdateHungryUI(int newVal, int curVal) {
  mTargetHungryVal = newVal;
  mCurHungryVal = curVal;
  mHungryLerpTime = 0.0f;
  if (mWidgets.HungryLabel) mWidgets.HungryLabel->SetText(std::to_string(curVal));
}

void VitalGauges::UpdateThirstyUI(int newVal, int curVal) {
  mTargetThirstyVal = newVal;
  mCurThirstyVal = curVal;
  mThirstyLerpTime = 0.0f;
  if (mWidgets.ThirstyLabel) mWidgets.ThirstyLabel->SetText(std::to_string(curVal));
}

void VitalGauges::Step(float dt, int maxHungry, int maxThirsty) {
  if (mHpLerpTime < 1.0f) {
    mHpLerpTime += (mAddHpFlag ? kHpGainRate : kHpLossRate) * dt;
    float t = Clamp01(mHpLerpTime);
    // The bar that moves eases towards the one that stands.
    engine::ProgressBar* top = mWidgets.HpTopSlider.Get();
    engine::ProgressBar* back = mWidgets.HpReduceSlider.Get();
    // Each frame starts from where the bar stands, not from the old value, so the bar runs ahead
    // of the number and meets the other bar when t is 1.
    if (top && back) {
      if (mAddHpFlag)
        top->SetValue(Lerp(top->Value(), back->Value(), t));
      else
        back->SetValue(Lerp(back->Value(), top->Value(), t));
    }
    if (mWidgets.HpLabel) mWidgets.HpLabel->SetText(std::to_string(static_cast<int>(Lerp(mHpCurVal, mHpTargetVal, t))));
  }
  StepVital(mHungryLerpTime, mCurHungryVal, mTargetHungryVal, dt, maxHungry, mWidgets.HungryLabel.Get(),
            mWidgets.HungryPic.Get());
  StepVital(mThirstyLerpTime, mCurThirstyVal, mTargetThirstyVal, dt, maxThirsty, mWidgets.ThirstyLabel.Get(),
            mWidgets.ThirstyPic.Get());
}
