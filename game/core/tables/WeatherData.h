#pragma once
// A row of table WeatherData: a weather kind a world-map node can have, with its draw weight and duration.

#include "game/core/GameEnums.h"
#include "game/core/tables/TableColumns.h"

#include <string>

class WeatherData {
 public:
  static constexpr const char* kTableName = "WeatherData";
  static void Columns(TableColumns<WeatherData>& columns);

  int ID = -1;  // WEATHER_TYPE
  int DurationMin = 0, DurationMax = 0;
  int Rate = 0;  // weight in the draw, percent
  int HungryVal = 0, ThirstyVal = 0;
  std::string EffectPrefabName;

  float RateF() const { return Rate / 100.0f; }
  /// The icon sprite of a weather; empty for a value that has none.
  static std::string GetWeatherPic(WEATHER_TYPE type);
};
