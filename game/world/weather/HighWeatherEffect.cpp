/*
 * Feeds the noise fog pass from a weather's table row, the camera and the player. ResetWeather
 * copies the row into the inherited fog values and loads the textures; OnWillRender then writes
 * the values, but not the textures, to the material for each draw. Textures go in through
 * InitEffectMaterial, which runs both when the material is made and when the weather changes.
 */
#include "game/world/weather/HighWeatherEffect.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"
#include "engine/time/Time.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/WeatherEffectData.h"
#include "game/world/SceneManager.h"

#include <cmath>

namespace {

constexpr const char* kSnowSceneMark = "snow";  // a snowfield's scene name carries it: no rain falls there

// With no game, manager or map data this is false, so a fall is allowed. The match is
// case-sensitive and may sit anywhere in the name.
bool OnSnowScene() {
  GameManager* game = GameManager::Instance();
  auto manager = game ? game->CurSceneManager() : nullptr;
  return manager && manager->CurMapData && manager->CurMapData->SceneName.find(kSnowSceneMark) != std::string::npos;
}

}  // namespace

void HighWeatherEffect::InitEffectMaterial() {
  // A material made after the weather was set still gets its textures.
  if (!mEffectMaterial) return;
  SetRainPic(*mEffectMaterial, RainPic);
  if (FogNoiseTexture) mEffectMaterial->SetTexture("_NoiseTex", FogNoiseTexture);
}

void HighWeatherEffect::EnableEffect() {
  WeatherEffectBase::EnableEffect();
  engine::Camera* camera = CurCamera();
  if (!camera) return;
  camera->DepthTexture = true;
  fov = camera->FieldOfView;
  nearPlane = camera->Near;
  aspect = camera->Aspect();
  // Half the near plane's height: 60 degrees and a near plane of 0.3 give 0.3 * tan(30°), about
  // 0.173.
  halfHeight = nearPlane * std::tan(fov * 0.5f * engine::kDegToRad);
}

void HighWeatherEffect::ResetWeather(WEATHER_TYPE type) {
  WeatherEffectBase::ResetWeather(type);
  if (engine::RenderSettings* settings = engine::RenderSettings::Current()) settings->Fog = false;
  // A type without a row keeps the previous fog values and textures, though the platform's fog is
  // already off.
  if (!mCurEffectData) return;
  FogColor = mCurEffectData->CFogColor();
  FloorFogColor = mCurEffectData->CFloorFogColor();
  LineFogEnd = mCurEffectData->FogDis;
  FogDensity = mCurEffectData->FogDensity;
  bool falls = (type == WEATHER_TYPE::RAIN || type == WEATHER_TYPE::SNOW) && !OnSnowScene();
  // Null matters as much as a texture: SetRainPic then switches the rain keyword off, which ends
  // the last weather's fall.
  RainPic = falls ? engine::Resources::Load<engine::Texture>(kRainTexture) : nullptr;
  if (!FogNoiseTexture) FogNoiseTexture = engine::Resources::Load<engine::Texture>(kNoiseTexture);
  // The material that is drawn takes them now; one made later takes them when it is made.
  std::shared_ptr<engine::Material> material = EffectMaterial();
  // The first EffectMaterial call has already done this while making the material; later calls
  // only return it, so a changed RainPic needs this step.
  if (material) InitEffectMaterial();
}

void HighWeatherEffect::OnWillRender(engine::Camera& camera) {
  if (!IsActiveAndEnabled() || &camera != CurCamera() || !mEffectMaterial) return;
  if (!mMainPlayer) mMainPlayer = ObjManager::MainPlayer();
  engine::Vec3 player = mMainPlayer ? mMainPlayer->GetObject().Position() : engine::Vec3(0.0f);
  Apply(*mEffectMaterial, camera, player, static_cast<float>(engine::Time::RealTimeSinceStartup()));
}
