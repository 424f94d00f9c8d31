#pragma once
// The action progress bar with its caption (reloading, building, a work loop). It fills over the action's time on
// game time, so it stands still while the game is paused; its callers close it.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"

#include <string>

namespace engine {
class ProgressBar;
class Label;
}  // namespace engine

class ProgressLineLogic : public SingletonVireo<ProgressLineLogic> {
 public:
  static constexpr const char* kName = "ProgressLineRoot";

  static void Describe(engine::Fields<ProgressLineLogic>& fields);

  /// Restarts the bar for t seconds; the mask shows with it when asked.
  void SetTargetProgressTime(float t, bool isShowMask);
  /// The caption.
  void ResetLabel(const std::string& str);
  void UpdateVal(float val);
  void OnFrame() override;

  engine::Ref<engine::ProgressBar> Slider;
  engine::Ref<engine::Label> TipLabel;
  engine::Ref<engine::Object> MaskObj;

 private:
  float mTargetProgressTime = 0.0f;
  float mTimeCount = 0.0f;
};
