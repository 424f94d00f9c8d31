#include "game/world/WeatherEffectManager.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameEnums.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/WeatherEffectData.h"

namespace {

constexpr const char* kSunName = "Directional light";
constexpr float kFogStartShare = 0.45f;                  // the fog starts thickening at this share of its end distance
const engine::Color kNightAmbient(0.30f, 0.34f, 0.46f);  // night stays blue and easy to play in

}  // namespace

void WeatherEffectManager::ResetWeather(int weather) {
  CurWeather = weather;
  auto row = DataManager::GetWeatherEffectDataByType(static_cast<WEATHER_TYPE>(weather));
  if (!row) return;
  bool night = weather >= static_cast<int>(WEATHER_TYPE::NIGHT_SUN);
  if (engine::Object* sun = engine::World::Current().FindObject(kSunName))
    if (auto* light = sun->GetComponent<engine::Light>()) light->LightColor = row->CLightColor();
  engine::RenderSettings* settings = engine::RenderSettings::Current();
  if (!settings) return;
  // The distance fog meets the horizon, so the far edge of the map melts into the sky.
  settings->Fog = true;
  settings->FogFollowsSky = true;
  (night ? settings->NightHorizonColor : settings->HorizonColor) = row->CFogColor();
  settings->FogEnd = row->FogDis;
  settings->FogStart = row->FogDis * kFogStartShare;
  settings->Night = night ? 1.0f : 0.0f;
  if (night) settings->Ambient = kNightAmbient;
}
