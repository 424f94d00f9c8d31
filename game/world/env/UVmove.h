#pragma once
// Scrolls the main texture of its renderer's own material along v (running water, drifting foam), wrapping to 0
// once a whole turn is done. The offset goes to the material's "_MainTexOffset" (x, y).

#include "engine/object/ComponentType.h"

/// Moves a material's main texture offset along one axis by `rate` per second, wrapping to exactly 0 at 1.
float ScrollTextureOffset(float offset, float step);

class UVmove : public engine::Component {
 public:
  static void Describe(engine::Fields<UVmove>& fields);
  void OnFrame() override;

  float rate = 0.0f;  // texture lengths per second
};
