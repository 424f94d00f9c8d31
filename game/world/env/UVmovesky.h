#pragma once
// Scrolls the main texture of its renderer's own material along u (clouds drifting across a sky dome), wrapping to
// 0 once a whole turn is done.

#include "engine/object/ComponentType.h"

class UVmovesky : public engine::Component {
 public:
  static void Describe(engine::Fields<UVmovesky>& fields);
  void OnFrame() override;

  float rate = 0.0f;  // texture lengths per second
};
