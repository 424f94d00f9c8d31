#pragma once
// The weather of a play map: the sky, fog, light and the rain or snow effect of a WEATHER_TYPE.
// PENDING: the weather effects themselves (the sky maps, the high path's noise fog and rain, the low path's rain);
// until they come a weather gives the map only its light colour, its distance fog and the day or night sky.

class WeatherEffectManager {
 public:
  /// Finds the scene's light and effect holders.
  void Init() {}
  /// Applies a weather (a WEATHER_TYPE value, night members included).
  void ResetWeather(int weather);
  /// Switches the current effect on or off (the effects setting).
  void SetCurEffectEnabled(bool enabled) { CurEffectEnabled = enabled; }

  int CurWeather = 0;
  bool CurEffectEnabled = true;
};
