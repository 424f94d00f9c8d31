#pragma once
// The weather on the low effects path: the platform's distance fog in the weather's colour and distance, and a
// full-screen rain or snow layer ("MyShader/CamRainShader"), which starts switched off.

#include "game/world/weather/WeatherEffectBase.h"

class LowWeatherEffect : public WeatherEffectBase {
 public:
  static constexpr const char* kShaderName = "MyShader/CamRainShader";
  static constexpr const char* kRainTexture = "Texture/rain";

  void InitShader() override { ShaderName = kShaderName; }
  void InitEffectMaterial() override;
  void EnableEffect() override { WeatherEffectBase::EnableEffect(); }
  void DisableEffect() override { WeatherEffectBase::DisableEffect(); }
  void ResetWeather(WEATHER_TYPE type) override;

  std::shared_ptr<engine::Texture> RainPic;
};
