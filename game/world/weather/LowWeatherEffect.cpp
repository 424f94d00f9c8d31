/*
 * Shows a weather through the platform's distance fog and loads a picture for the full-screen
 * layer when it rains or snows.
 */
#include "game/world/weather/LowWeatherEffect.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"
#include "game/core/tables/WeatherEffectData.h"

void LowWeatherEffect::InitEffectMaterial() {
  if (mEffectMaterial && RainPic) mEffectMaterial->SetTexture("_RainPic", RainPic);
}

void LowWeatherEffect::ResetWeather(WEATHER_TYPE type) {
  WeatherEffectBase::ResetWeather(type);
  if (!mCurEffectData) return;
  if (engine::RenderSettings* settings = engine::RenderSettings::Current()) {
    settings->Fog = true;
    // The base has set FogStart from the same row, so a FogDis of 100 gives fog from 45 to 100.
    settings->FogEnd = mCurEffectData->FogDis;
  }
  if (type == WEATHER_TYPE::SNOW || type == WEATHER_TYPE::RAIN) {
    RainPic = engine::Resources::Load<engine::Texture>(kRainTexture);
    if (EffectMaterial()) InitEffectMaterial();
  }
}
