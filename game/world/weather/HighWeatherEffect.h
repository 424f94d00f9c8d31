#pragma once
// The weather on the high effects path: one full-screen pass ("MyShader/Fog With Noise") that lays distance and
// ground fog with drifting noise over the picture, keeps the space round the player clear and adds the falling
// rain or snow; the platform's own distance fog is off while it draws.

#include "engine/object/Ref.h"
#include "game/world/weather/NoiseFogValues.h"
#include "game/world/weather/WeatherEffectBase.h"

class MainPlayerCtl;

class HighWeatherEffect : public WeatherEffectBase, public NoiseFogValues {
 public:
  static constexpr const char* kShaderName = "MyShader/Fog With Noise";
  static constexpr const char* kRainTexture = "Texture/rain";
  static constexpr const char* kNoiseTexture = "Texture/fog_noise";

  void InitShader() override { ShaderName = kShaderName; }
  void InitEffectMaterial() override;
  void EnableEffect() override;
  void DisableEffect() override { WeatherEffectBase::DisableEffect(); }
  void ResetWeather(WEATHER_TYPE type) override;
  void OnWillRender(engine::Camera& camera) override;

  std::shared_ptr<engine::Texture> RainPic;
  std::shared_ptr<engine::Texture> FogNoiseTexture;
  engine::Ref<MainPlayerCtl> mMainPlayer;
  float fov = 60.0f;  // degrees, read from the camera when enabled
  float nearPlane = 0.3f;
  float aspect = 1.0f;
  float halfHeight = 0.0f;
};
