/*
 * Writes Zenith once, on creation, into the current render settings' day or night sky colour,
 * leaving the other as it was.
 */
#include "game/world/weather/SkyMap.h"

#include "engine/render/RenderSettings.h"

void SkyMap::Describe(engine::Fields<SkyMap>& fields) {
  fields.Optional("Zenith", &SkyMap::Zenith);
  fields.Optional("Night", &SkyMap::Night);
}

void SkyMap::OnCreate() {
  engine::RenderSettings* settings = engine::RenderSettings::Current();
  if (!settings) return;
  (Night ? settings->NightSkyColor : settings->SkyColor) = Zenith;
}
