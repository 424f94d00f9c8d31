#pragma once
// A row of table WeatherEffectData: how one weather looks in the scene. Day and night weathers have rows of their own.

#include "engine/math/Math.h"
#include "game/core/tables/TableColumns.h"

#include <string>

class WeatherEffectData {
 public:
  static constexpr const char* kTableName = "WeatherEffectData";
  static void Columns(TableColumns<WeatherEffectData>& columns);

  int ID = -1;                                      // WEATHER_TYPE
  std::string LightColor, FogColor, FloorFogColor;  // "r_g_b", 0 to 255
  float FogDis = 0;                                 // metres
  float FogDensity = 0;
  std::string LightMap1, Skymap1, LightMap2, Skymap2;

  /// The colours, read at each call; a component reads as 1/256 of its number, so 255 is just under 1.
  engine::Color CLightColor() const { return ParseColor(LightColor, "LightColor"); }
  engine::Color CFogColor() const { return ParseColor(FogColor, "FogColor"); }
  engine::Color CFloorFogColor() const { return ParseColor(FloorFogColor, "FloorFogColor"); }

 private:
  engine::Color ParseColor(const std::string& text, const char* column) const;
};
