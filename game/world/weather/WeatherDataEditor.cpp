/*
 * Prepares a scene once, on its first frame, to show a chosen weather look. It looks up the main
 * camera's noise fog, the sun's light and the entry for CurWeatherType, then lets CurPhoneClass
 * decide whether the platform's fog is on.
 */
#include "game/world/weather/WeatherDataEditor.h"

#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/world/weather/FogWithNoise.h"

namespace {
constexpr const char* kSunName = "Directional light";
}

void WeatherDataEditor::Describe(engine::Fields<WeatherDataEditor>& fields) {
  fields.Optional("DayLength", &WeatherDataEditor::DayLength);
  fields.Optional("CurWeatherType", &WeatherDataEditor::CurWeatherType);
  fields.Optional("CurPhoneClass", &WeatherDataEditor::CurPhoneClass);
  fields.Optional("LightColors", &WeatherDataEditor::LightColors);
  fields.Optional("FogColors", &WeatherDataEditor::FogColors);
  fields.Optional("FogDisCurve", &WeatherDataEditor::FogDisCurve);
  fields.Optional("FogDensityCurve", &WeatherDataEditor::FogDensityCurve);
  fields.Optional("viewAngleCurve", &WeatherDataEditor::viewAngleCurve);
}

void WeatherDataEditor::OnFirstFrame() {
  engine::Camera* camera = engine::Camera::Main();
  CamFogCtl = camera ? camera->GetObject().GetComponent<FogWithNoise>() : nullptr;
  engine::Object* sun = engine::World::Current().FindObject(kSunName);
  dirLight = sun ? sun->GetComponent<engine::Light>() : nullptr;
  // Stays null when no entry has the chosen type; when several have it, the first one wins.
  mCurWeatherData = nullptr;
  for (const auto& entry : effectGameData)
    if (entry && static_cast<int>(entry->WeatherType) == CurWeatherType) {
      mCurWeatherData = entry;
      break;
    }
  engine::RenderSettings* settings = engine::RenderSettings::Current();
  // The high class only turns the platform's fog off and leaves the noise fog as the scene has it.
  // Every other value switches the noise fog off, so the two don't add up.
  if (CurPhoneClass == static_cast<int>(PHONE_CLASS::HIGH)) {
    if (settings) settings->Fog = false;
  } else {
    if (CamFogCtl) CamFogCtl->SetEnabled(false);
    if (settings) settings->Fog = true;
  }
}
