#pragma once
// Fingers placed in UI units, queued as input for the next step's touch handling.

#include "engine/input/Input.h"
#include "engine/widget/UISpace.h"

namespace testing_support {

class UIFingers {
 protected:
  void Down(int finger, engine::Vec2 ui) { Queue(engine::FingerEvent::Kind::Down, finger, ui); }
  void Move(int finger, engine::Vec2 ui) { Queue(engine::FingerEvent::Kind::Move, finger, ui); }
  void Up(int finger, engine::Vec2 ui) { Queue(engine::FingerEvent::Kind::Up, finger, ui); }
  void Queue(engine::FingerEvent::Kind kind, int finger, engine::Vec2 ui) {
    engine::Input::Instance().QueueFinger({kind, finger, engine::UISpace::UnitsToPixels(ui)});
  }
};

}  // namespace testing_support
