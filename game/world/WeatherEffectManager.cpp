#include "game/world/WeatherEffectManager.h"

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "game/core/GameSettingData.h"
#include "game/world/weather/HighWeatherEffect.h"
#include "game/world/weather/LowWeatherEffect.h"

#include <algorithm>

namespace {

/// Edge smoothing is one of the high effects: with the switch off the play camera draws the plain picture, one
/// full-screen pass the fewer. (With it on, the high fog smooths the edges in its own pass.)
void SmoothEdges(bool on) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const auto& effects = camera->Effects;
  if (std::find(effects.begin(), effects.end(), engine::Camera::kEdgeSmoothing) == effects.end()) return;
  camera->SetEffectEnabled(engine::Camera::kEdgeSmoothing, on);
}

}  // namespace

void WeatherEffectManager::Init() { InitEffect(GameSettingData::GetPhoneClass()); }

void WeatherEffectManager::InitEffect(PHONE_CLASS phoneClass) {
  engine::Camera* camera = engine::Camera::Main();
  SmoothEdges(phoneClass == PHONE_CLASS::HIGH);
  if (phoneClass == PHONE_CLASS::HIGH) {
    if (mLowWeatherEffect) mLowWeatherEffect->DisableEffect();
    if (!mHighWeatherEffect && camera) mHighWeatherEffect = camera->GetObject().AddComponent<HighWeatherEffect>();
    mCurWeatherEffect = mHighWeatherEffect.Get();
    if (mCurWeatherEffect) mCurWeatherEffect->EnableEffect();
  } else {
    if (mHighWeatherEffect) mHighWeatherEffect->DisableEffect();
    if (!mLowWeatherEffect && camera) mLowWeatherEffect = camera->GetObject().AddComponent<LowWeatherEffect>();
    mCurWeatherEffect = mLowWeatherEffect.Get();
    // The low path starts with the platform's fog alone; the effects switch brings its layer in.
    if (mCurWeatherEffect) {
      mCurWeatherEffect->EnableEffect();
      mCurWeatherEffect->SetEnabled(false);
    }
  }
}

void WeatherEffectManager::ResetWeather(WEATHER_TYPE curWeather) {
  mCurWeather = curWeather;
  if (mCurWeatherEffect) mCurWeatherEffect->ResetWeather(curWeather);
}

void WeatherEffectManager::SetCurEffectEnabled(bool enabled) {
  SmoothEdges(enabled);
  if (!mCurWeatherEffect) return;
  if (enabled)
    mCurWeatherEffect->EnableEffect();
  else
    mCurWeatherEffect->DisableEffect();
}

WeatherEffectBase* WeatherEffectManager::CurWeatherEffect() const { return mCurWeatherEffect.Get(); }
