#pragma once
// Hands the touches that reach its object to whoever set its functions: the action buttons listen this way to
// press, release and drag of their fire and collect buttons, and the full-screen touch area to taps and drags.

#include "engine/object/Object.h"
#include "engine/widget/TouchEvent.h"

#include <functional>

class HudTouchListener : public engine::Component {
 public:
  static void Describe(engine::Fields<HudTouchListener>&) {}

  void OnPress(const engine::TouchEvent& touch, bool down) override {
    if (onPress) onPress(touch, down);
  }
  void OnDrag(const engine::TouchEvent& touch) override {
    if (onDrag) onDrag(touch);
  }
  void OnClick(const engine::TouchEvent& touch) override {
    if (onClick) onClick(touch);
  }

  std::function<void(const engine::TouchEvent&, bool)> onPress;
  std::function<void(const engine::TouchEvent&)> onDrag;
  std::function<void(const engine::TouchEvent&)> onClick;
};
