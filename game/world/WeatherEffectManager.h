#pragma once
// The weather of a play map, one per map: it picks the high or the low effects path once (by the effects switch),
// puts that path's component on the main camera and hands it the map's weather (a WEATHER_TYPE value, night
// members included). Later turns of the effects switch only switch the chosen component on or off.

#include "engine/object/Ref.h"
#include "game/core/GameEnums.h"
#include "game/core/GameSettingData.h"

class HighWeatherEffect;
class LowWeatherEffect;
class WeatherEffectBase;

class WeatherEffectManager {
 public:
  /// Sets the path up by the user's effects switch.
  void Init();
  /// Sets up one path on the main camera; the other, when there, is switched off.
  void InitEffect(PHONE_CLASS phoneClass);
  /// Applies a weather through the current path.
  void ResetWeather(WEATHER_TYPE curWeather);
  void ResetWeather(int curWeather) { ResetWeather(static_cast<WEATHER_TYPE>(curWeather)); }
  /// Switches the current path's component on or off (the effects switch).
  void SetCurEffectEnabled(bool enabled);

  WeatherEffectBase* CurWeatherEffect() const;
  WEATHER_TYPE CurWeather() const { return mCurWeather; }

 private:
  engine::Ref<HighWeatherEffect> mHighWeatherEffect;
  engine::Ref<LowWeatherEffect> mLowWeatherEffect;
  engine::Ref<WeatherEffectBase> mCurWeatherEffect;
  WEATHER_TYPE mCurWeather = WEATHER_TYPE::INVALIDE;
};
