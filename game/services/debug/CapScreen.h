#pragma once
// Debug: the C key saves a picture of the screen as a PNG in the user folder's "screenshots", named by the local
// time to the ten-thousandth of a second. Presses during a capture or within 0.2 s of the last one are ignored.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

#include <string>

namespace engine {
class Routine;
}

class CapScreen : public engine::Component {
 public:
  static constexpr const char* kCaptureKey = "C";
  static constexpr float kPressGap = 0.2f;  // real seconds

  static void Describe(engine::Fields<CapScreen>&) {}
  void OnFirstFrame() override;
  void OnFrame() override;

  bool isCapturing = false;
  float lastPressTime = 0.0f;

 private:
  engine::Routine Capture();
};
