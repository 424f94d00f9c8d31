#pragma once
// The state of one world-map node on show: locked or not, marked new or not, its weather and how long it stays.

#include "game/core/DelegateDefine.h"
#include "game/core/GameEnums.h"

#include <cstdint>
#include <memory>
#include <vector>

class ChooseMapData;
class WeatherData;

class ChooseMapGameData {
 public:
  ChooseMapGameData(std::shared_ptr<::ChooseMapData> row, int64_t startTime, int duration, WEATHER_TYPE weather,
                    bool isLock);

  /// Every weather row in table order, fetched once.
  static const std::vector<std::shared_ptr<WeatherData>>& WeatherDataList();
  /// A weather drawn by the rows' rates, never the excluded one (-1 excludes none).
  static WEATHER_TYPE GenerateMapWeather(WEATHER_TYPE excludeWeather);

  /// Draws the node's weather again, never the one it has.
  void CheckWeather();
  /// Keeps the node object's callback for a change of weather.
  void OnChangeWeather(DelegateDefine::NoParamDelegate callback) { onChangeWeather = std::move(callback); }
  bool IsLock() const { return mIsLock; }
  void SetIsLock(bool lock) { mIsLock = lock; }
  bool IsNew() const { return mIsNew; }
  void SetIsNew(bool isNew) { mIsNew = isNew; }
  WEATHER_TYPE CurWeatherType() const { return mCurWeatherType; }
  void SetCurWeatherType(WEATHER_TYPE type);
  const std::shared_ptr<WeatherData>& CurWeatherData();
  /// Seconds the node still stays on show.
  int64_t RestTime() const;

  std::shared_ptr<::ChooseMapData> ChooseMapData;
  DelegateDefine::NoParamDelegate onChangeWeather;
  int64_t StartTime = 0;  // wall-clock second
  int Duration = 0;       // seconds

 private:
  bool mIsLock = false;
  bool mIsNew = false;
  WEATHER_TYPE mCurWeatherType = WEATHER_TYPE::SUN;
  std::shared_ptr<WeatherData> mCurWeatherData;

  static std::vector<std::shared_ptr<WeatherData>> mWeatherDataList;  // every weather row, in table order
};
