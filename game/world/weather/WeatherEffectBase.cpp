#include "game/world/weather/WeatherEffectBase.h"

#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/WeatherEffectData.h"
#include "game/core/util/ResourcesManager.h"

#include <random>

namespace {

constexpr const char* kSunName = "Directional light";
constexpr float kFogStartShare = 0.45f;  // the platform fog starts at this share of its end distance
const engine::Color kDayAmbient(0.42f, 0.45f, 0.5f);
const engine::Color kNightAmbient(0.30f, 0.34f, 0.46f);  // night stays blue and easy to play in
constexpr float kAmbientFromFog = 0.45f;  // share of the fog's colour in the shade: a weather lights the shadows too

constexpr uint32_t kSkyDiceSeed = 0x5EA5u;

/// 0 or 1, evenly. The sky is drawn from dice of its own, so the look of a map never moves the game's random
/// sequence (placement, loot and the NPCs' choices stay as the seed gives them), and a run stays repeatable.
int SkyDice() {
  static std::minstd_rand dice(kSkyDiceSeed);
  return static_cast<int>((dice() >> 8) & 1u);
}

}  // namespace

void WeatherEffectBase::Describe(engine::Fields<WeatherEffectBase>& fields) {
  fields.Optional("ShaderName", &WeatherEffectBase::ShaderName);
}

void WeatherEffectBase::OnCreate() { CheckResources(); }

void WeatherEffectBase::OnEnable() { AttachPass(true); }

void WeatherEffectBase::OnDisable() { AttachPass(false); }

void WeatherEffectBase::AttachPass(bool on) {
  engine::Camera* camera = CurCamera();
  if (!camera) return;
  std::shared_ptr<engine::Material> material = on ? EffectMaterial() : nullptr;
  // Without a material there is no pass at all: the plain picture.
  camera->SetEffectMaterial(kPassName, material);
  camera->SetEffectEnabled(kPassName, material != nullptr);
}

bool WeatherEffectBase::IsNightWeather(WEATHER_TYPE type) {
  return static_cast<int>(type) >= static_cast<int>(WEATHER_TYPE::NIGHT_SUN);
}

void WeatherEffectBase::ResetWeather(WEATHER_TYPE type) {
  mCurEffectData = DataManager::GetWeatherEffectDataByType(type);
  if (!mCurEffectData) return;
  bool night = IsNightWeather(type);
  // The horizon takes the fog's colour, so far things melt into the sky on both paths.
  if (engine::RenderSettings* settings = engine::RenderSettings::Current()) {
    settings->FogFollowsSky = true;
    (night ? settings->NightHorizonColor : settings->HorizonColor) = mCurEffectData->CFogColor();
    settings->FogStart = mCurEffectData->FogDis * kFogStartShare;
    settings->Night = night ? 1.0f : 0.0f;
    engine::Color fog = mCurEffectData->CFogColor();
    float dim = night ? 0.9f : 0.6f;
    engine::Color shade(fog.r * dim, fog.g * dim, fog.b * dim);
    settings->Ambient =
        engine::Lerp(night ? kNightAmbient : kDayAmbient, shade, night ? kAmbientFromFog * 0.5f : kAmbientFromFog);
  }
  const std::string& sky = SkyDice() == 1 ? mCurEffectData->Skymap1 : mCurEffectData->Skymap2;
  if (engine::Object* skyMap = ResourcesManager::LoadAndInstantiate(kSkyMapFolder + sky).instance.Get()) {
    skyMap->SetPosition(engine::Vec3(0.0f));
    skyMap->SetRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  if (engine::Object* sun = engine::World::Current().FindObject(kSunName))
    if (auto* light = sun->GetComponent<engine::Light>()) light->LightColor = mCurEffectData->CLightColor();
}

std::shared_ptr<engine::Shader> WeatherEffectBase::EffectShader() {
  if (!mShaderLooked) {
    mShaderLooked = true;
    mEffectShader = engine::Shader::Find(ShaderName);
  }
  return mEffectShader;
}

std::shared_ptr<engine::Material> WeatherEffectBase::EffectMaterial() {
  if (!mMaterialMade) {
    mMaterialMade = true;
    InitShader();
    mEffectMaterial = CheckShaderAndCreateMaterial(EffectShader(), mEffectMaterial);
    InitEffectMaterial();
  }
  return mEffectMaterial;
}

std::shared_ptr<engine::Material> WeatherEffectBase::CheckShaderAndCreateMaterial(
    const std::shared_ptr<engine::Shader>& shader, const std::shared_ptr<engine::Material>& material) {
  if (!shader) return nullptr;
  // Every shader the game ships is written for the one drawing layer there is, so each one is supported; one that
  // fails to build is reported when it is first drawn and its pass becomes a plain copy.
  if (material && material->GetShader() == shader) return material;
  return engine::Material::Create(shader->Name());
}

engine::Camera* WeatherEffectBase::CurCamera() {
  if (!mCurCamera) mCurCamera = GetObject().GetComponent<engine::Camera>();
  return mCurCamera.Get();
}

engine::Object* WeatherEffectBase::CameraTransform() {
  if (!mCameraTransform && CurCamera()) mCameraTransform = &CurCamera()->GetObject();
  return mCameraTransform.Get();
}

void WeatherEffectBase::CheckResources() {
  if (!CheckSupport()) NotSupported();
}

bool WeatherEffectBase::CheckSupport() {
  // Full-screen passes and render textures are part of the drawing layer on every host the game runs on.
  return true;
}
