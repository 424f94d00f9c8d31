/*
 * Holds the old and the new value on two bars and lets one close in on the other. UpdateHp
 * restarts mLerpTime, and OnFrame rests once it reaches 1.
 */
#include "game/ui/HpLineLogic.h"

#include "engine/time/Time.h"
#include "engine/widget/ProgressBar.h"

#include <algorithm>

void HpLineLogic::Describe(engine::Fields<HpLineLogic>& fields) {
  fields.Required("TopPicSlider", &HpLineLogic::TopPicSlider);
  fields.Required("BottomPicSlider", &HpLineLogic::BottomPicSlider);
}

void HpLineLogic::UpdateHp(float newHp, float curHp) {
  mAddFlag = newHp > curHp;
  if (TopPicSlider) TopPicSlider->SetValue(mAddFlag ? curHp : newHp);
  if (BottomPicSlider) BottomPicSlider->SetValue(mAddFlag ? newHp : curHp);
  mLerpTime = 0.0f;
}

void HpLineLogic::OnFrame() {
  if (mLerpTime >= 1.0f || !TopPicSlider || !BottomPicSlider) return;
  mLerpTime += (mAddFlag ? kGainRate : kLossRate) * engine::Time::UnscaledDeltaTime();
  float t = std::clamp(mLerpTime, 0.0f, 1.0f);
  // Each step starts from the value already reached, so the gap shrinks faster than linearly and
  // is gone when t is 1.
  float top = TopPicSlider->Value();
  float bottom = BottomPicSlider->Value();
  if (mAddFlag)
    TopPicSlider->SetValue(top + (bottom - top) * t);
  else
    BottomPicSlider->SetValue(bottom + (top - bottom) * t);
}
