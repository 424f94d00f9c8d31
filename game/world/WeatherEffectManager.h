#pragma once
// The weather of a play map: the sky, fog, light and the rain or snow effect of a WEATHER_TYPE.
// PENDING: the weather effects; until they come a map keeps the look its scene gives it, and the manager only
// remembers which weather it was asked for.

class WeatherEffectManager {
 public:
  /// Finds the scene's light and effect holders.
  void Init() {}
  /// Applies a weather (a WEATHER_TYPE value, night members included).
  void ResetWeather(int weather) { CurWeather = weather; }
  /// Switches the current effect on or off (the effects setting).
  void SetCurEffectEnabled(bool enabled) { CurEffectEnabled = enabled; }

  int CurWeather = 0;
  bool CurEffectEnabled = true;
};
