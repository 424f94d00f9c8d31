#pragma once
// The fog and light of one weather kind, as tuned in the scene editor.

#include "engine/math/Math.h"
#include "game/core/GameEnums.h"

class WeatherEffectGameData {
 public:
  WEATHER_TYPE WeatherType = WEATHER_TYPE::SUN;
  engine::Color FogColor;
  engine::Color LightColor;
  float FogDis = 0.0f;  // metres
  float FogDensity = 0.0f;
};
