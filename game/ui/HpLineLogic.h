#pragma once
// A lagging two-layer hit-point bar: on a loss the front bar drops at once and the back bar follows; on a gain
// the back bar jumps and the front bar catches up. The catch-up runs on unscaled time.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {
class ProgressBar;
}

class HpLineLogic : public engine::Component {
 public:
  static constexpr float kGainRate = 1.6f;  // progress per second: a gain takes 0.625 s
  static constexpr float kLossRate = 2.0f;  // a loss takes 0.5 s

  static void Describe(engine::Fields<HpLineLogic>& fields);

  /// Starts the catch-up from curHp to newHp (fractions 0..1).
  void UpdateHp(float newHp, float curHp);
  void OnFrame() override;

  engine::Ref<engine::ProgressBar> TopPicSlider;
  engine::Ref<engine::ProgressBar> BottomPicSlider;

 private:
  float mLerpTime = 1.0f;
  bool mAddFlag = false;
};
