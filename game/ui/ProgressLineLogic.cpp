/*
 * Fills a bar from 0 by adding up frame times: SetTargetProgressTime starts a run, and OnFrame
 * advances it until the count reaches the target.
 */
#include "game/ui/ProgressLineLogic.h"

#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"

void ProgressLineLogic::Describe(engine::Fields<ProgressLineLogic>& fields) {
  fields.Required("Slider", &ProgressLineLogic::Slider);
  fields.Optional("TipLabel", &ProgressLineLogic::TipLabel);
  fields.Optional("MaskObj", &ProgressLineLogic::MaskObj);
}

void ProgressLineLogic::SetTargetProgressTime(float t, bool isShowMask) {
  UpdateVal(0.0f);
  mTargetProgressTime = t;
  mTimeCount = 0.0f;
  if (MaskObj) MaskObj->SetActive(isShowMask);
}

void ProgressLineLogic::ResetLabel(const std::string& str) {
  if (TipLabel) TipLabel->SetText(str);
}

void ProgressLineLogic::UpdateVal(float val) {
  if (Slider) Slider->SetValue(val);
}

void ProgressLineLogic::OnFrame() {
  // A target of zero or less leaves the bar at 0 and keeps the division below off zero.
  if (mTargetProgressTime <= 0.0f || mTimeCount >= mTargetProgressTime) return;
  mTimeCount += engine::Time::DeltaTime();
  // With a 2 second target, 0.5 seconds counted gives 0.5 / 2 = 0.25.
  UpdateVal(mTimeCount / mTargetProgressTime);
}
