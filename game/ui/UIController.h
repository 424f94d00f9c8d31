#pragma once
// On the UI root of every scene: measures the virtual screen once per process (480 units high, as wide as the
// aspect makes it) and gives the scene its window manager.

#include "engine/object/Object.h"

class UIController : public engine::Component {
 public:
  static void Describe(engine::Fields<UIController>&) {}

  void OnCreate() override;

  /// Measures the screen when it has not been measured in this process.
  static void InitScreenSize();

  static inline bool InitScreenSizeFlag = false;
  static inline float ScreenHeight = 480.0f;     // units
  static inline float ScreenWidth = 0.0f;        // units
  static inline float ScreenWidthScale = 0.0f;   // units per pixel across
  static inline float ScreenHeightScale = 0.0f;  // units per pixel up
};
