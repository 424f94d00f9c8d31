/*
 * Binds the columns of a weather's look to row fields and turns the colour cells into engine
 * colours. Colours stay as text in the row and are parsed on each accessor call, so nothing needs
 * refreshing when a cell changes.
 */
#include "game/core/tables/WeatherEffectData.h"

#include "engine/core/Log.h"
#include "game/core/tables/ListParse.h"
#include "game/core/util/NumberText.h"

namespace {
constexpr float kColorStep = 1.0f / 256.0f;  // one step of a 0-255 component
constexpr size_t kComponents = 3;
}  // namespace

void WeatherEffectData::Columns(TableColumns<WeatherEffectData>& c) {
  c.Int("ID", &WeatherEffectData::ID);
  c.Text("LightColor", &WeatherEffectData::LightColor);
  c.Text("FogColor", &WeatherEffectData::FogColor);
  c.Text("FloorFogColor", &WeatherEffectData::FloorFogColor);
  c.Float("FogDis", &WeatherEffectData::FogDis);
  c.Float("FogDensity", &WeatherEffectData::FogDensity);
  c.Text("LightMap1", &WeatherEffectData::LightMap1);
  c.Text("Skymap1", &WeatherEffectData::Skymap1);
  c.Text("LightMap2", &WeatherEffectData::LightMap2);
  c.Text("Skymap2", &WeatherEffectData::Skymap2);
}

// "255_128_0" gives about 0.996, 0.5 and 0, with alpha fixed at 1. Numbers are not clamped, so 512
// would read as 2.
engine::Color WeatherEffectData::ParseColor(const std::string& text, const char* column) const {
  // A component that is missing or no number reads as 0, as a bad cell does.
  auto pieces = ListParse::Split(text, '_');
  float rgb[kComponents] = {0, 0, 0};
  // Fewer than three pieces mark the cell as bad; pieces after the third are ignored without a log
  // entry.
  bool good = pieces.size() >= kComponents;
  for (size_t i = 0; i < kComponents && i < pieces.size(); ++i) {
    int value = 0;
    if (NumberText::ParseInt(pieces[i], value))
      rgb[i] = value * kColorStep;
    else
      good = false;
  }
  if (!good) ListParse::LogBadEntry(engine::Str(kTableName, " ", ID, " ", column), text);
  return {rgb[0], rgb[1], rgb[2], 1.0f};
}
