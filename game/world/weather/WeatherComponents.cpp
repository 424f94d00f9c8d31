/*
 * Ties four component types to the names that scenes and templates use for them, so a name changed
 * here must change in that data too.
 */
#include "game/world/weather/WeatherComponents.h"

#include "engine/object/ComponentType.h"
#include "game/world/RealTimeShadow.h"
#include "game/world/weather/FogWithNoise.h"
#include "game/world/weather/SkyMap.h"
#include "game/world/weather/WeatherDataEditor.h"

void RegisterWeatherComponents() {
  engine::ComponentType::Register<SkyMap>("SkyMap");
  engine::ComponentType::Register<FogWithNoise>("FogWithNoise");
  engine::ComponentType::Register<RealTimeShadow>("RealTimeShadow");
  engine::ComponentType::Register<WeatherDataEditor>("WeatherDataEditor");
}
