#pragma once
// The noise fog's own slot on a camera, for tuning a weather's look by hand in a scene: the weather tuning aid finds
// it on the main camera and switches it off to show the platform's fog instead. The game draws its weather through
// HighWeatherEffect and never places this component.

#include "game/world/weather/PostEffectsBase.h"

class FogWithNoise : public PostEffectsBase<FogWithNoise> {
 public:
  static void Describe(engine::Fields<FogWithNoise>& /*fields*/) {}
};
