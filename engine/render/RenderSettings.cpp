/*
 * Tracks the enabled settings in the order they were enabled and picks the one that counts now.
 * The renderer asks Current while drawing, so a change of settings shows without further calls.
 */
#include "engine/render/RenderSettings.h"

#include <vector>

namespace engine {

namespace {
std::vector<Ref<RenderSettings>>& Registry() {
  static std::vector<Ref<RenderSettings>> settings;
  return settings;
}
}  // namespace

void RenderSettings::Describe(Fields<RenderSettings>& fields) {
  fields.Optional("Fog", &RenderSettings::Fog);
  fields.Optional("FogFollowsSky", &RenderSettings::FogFollowsSky);
  fields.Optional("FogColor", &RenderSettings::FogColor);
  fields.Optional("FogStart", &RenderSettings::FogStart);
  fields.Optional("FogEnd", &RenderSettings::FogEnd);
  fields.Optional("SkyColor", &RenderSettings::SkyColor);
  fields.Optional("HorizonColor", &RenderSettings::HorizonColor);
  fields.Optional("NightSkyColor", &RenderSettings::NightSkyColor);
  fields.Optional("NightHorizonColor", &RenderSettings::NightHorizonColor);
  fields.Optional("Night", &RenderSettings::Night);
  fields.Optional("Ambient", &RenderSettings::Ambient);
}

// Enabling again appends at the end, which gives these settings precedence. If A is enabled and
// then B, B holds; once B is disabled, A holds again.
void RenderSettings::OnEnable() { Registry().emplace_back(this); }

void RenderSettings::OnDisable() {
  std::erase_if(Registry(), [this](const Ref<RenderSettings>& s) { return !s || s.Get() == this; });
}

RenderSettings* RenderSettings::Current() {
  // The latest one wins: a scene's settings override ones kept across scenes.
  for (auto it = Registry().rbegin(); it != Registry().rend(); ++it)
    if (*it && (*it)->IsActiveAndEnabled()) return it->Get();
  // Callers must handle null; the renderer then falls back to its own day colours and fog range.
  return nullptr;
}

}  // namespace engine
