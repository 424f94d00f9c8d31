#pragma once
// A progress bar that a finger sets: pressing or dragging along the bar moves the value to the finger.

#include "engine/widget/ProgressBar.h"

namespace engine {

class Slider : public ProgressBar {
 public:
  static void Describe(Fields<Slider>& fields);

  void OnCreate() override;
  void OnPress(const TouchEvent& touch, bool down) override;
  void OnDrag(const TouchEvent& touch) override;

 private:
  void SetFromFinger(const TouchEvent& touch);
  int mSteps = 0;  // 0: continuous; otherwise the value snaps to this many steps
};

}  // namespace engine
