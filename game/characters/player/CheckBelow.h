#pragma once
// Keeps an object at least 2 m above the ground plane.

#include "engine/object/ComponentType.h"

class CheckBelow : public engine::Component {
 public:
  static constexpr float kMinHeight = 2.0f;  // metres

  void OnLateFrame() override;
};
