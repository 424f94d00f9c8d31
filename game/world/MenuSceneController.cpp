/*
 * Starts the world map and lights it for the current half of the day. Creation makes the window
 * root, the scene manager and the music in that order; the light waits for the first frame, when
 * SetUpLight finds the sun by name and reads the night flag. One rotation and one time value
 * worked out there drive both the sun and the optional shadow, so the two agree. The flag is not
 * read again afterwards.
 */
#include "game/world/MenuSceneController.h"

#include "engine/math/Curve.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingData.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/SoundData.h"
#include "game/core/util/ResourcesManager.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "game/world/RealTimeShadow.h"

namespace {

constexpr const char* kShadowObjectName = "shodowObj";
constexpr const char* kShadowCentreName = "CameraCenterPos";
constexpr const char* kSunName = "Directional light";

/// The normalised straight blend of two rotations.
engine::Quat Blend(const engine::Quat& from, const engine::Quat& to, float t) {
  engine::Quat target = glm::dot(from, to) < 0.0f ? -to : to;  // the short way round
  // A weighted sum of unit quaternions can come out shorter than one, so it is normalised before
  // it serves as a rotation.
  return glm::normalize(from * (1.0f - t) + target * t);
}

}  // namespace

void MenuSceneController::OnCreate() {
  InitUI();
  InitObj();
  PlayBgmMusic();
}

void MenuSceneController::OnFirstFrame() { SetUpLight(); }

void MenuSceneController::OnFrame() { QuenbySimpleBundleTool::LoadBundleListUpdate(this); }

void MenuSceneController::InitUI() { ResourcesManager::LoadAndInstantiate("UIRoot/UIRoot"); }

void MenuSceneController::InitObj() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  game->ChangeScene(GameDefine::ChooseMapScene);
  game->LoadScenneManager();
}

void MenuSceneController::PlayBgmMusic() {
  auto row = DataManager::GetSoundDataById(kWorldMapMusic);
  SoundManager* sound = SoundManager::Instance();
  if (row && sound) sound->PlayBGMusic(kWorldMapMusic, row->FadeOutTime, row->FadeInTime);
}

void MenuSceneController::SetUpLight() {
  engine::World& world = engine::World::Current();
  // For other phone classes mShadowCtl stays empty and the shadow step at the end is skipped.
  if (GameSettingData::GetPhoneClass() == PHONE_CLASS::HIGH) {
    engine::Object* holder = world.CreateObject(kShadowObjectName);
    mShadowCtl = holder->AddComponent<RealTimeShadow>();
    mShadowCtl->Reset(world.FindObject(kShadowCentreName));
  }
  engine::Object* sun = world.FindObject(kSunName);
  DirLight = sun ? sun->GetComponent<engine::Light>() : nullptr;

  engine::Quat night = engine::EulerToQuat(kNightLightEuler);
  engine::Quat day = engine::EulerToQuat(kDayLightEuler);
  GameManager* game = GameManager::Instance();
  bool isNight = game && game->IsNight();
  // Starts from the current half and leans towards the other: at night the weights are 0.7 night
  // and 0.3 day, by day the reverse.
  engine::Quat rotation = isNight ? Blend(night, day, kLightBlend) : Blend(day, night, kLightBlend);
  float time = isNight ? kNightTime : kDayTime;
  // The sky and the distance fog take their night colours too.
  if (engine::RenderSettings* settings = engine::RenderSettings::Current()) settings->Night = isNight ? 1.0f : 0.0f;
  if (DirLight) {
    DirLight->GetObject().SetRotation(rotation);
    DirLight->LightColor = engine::EvaluateGradient(LightCol, time);
  }
  if (mShadowCtl) {
    mShadowCtl->UpdateRotation(rotation);
    // The curve gives a strength, which is passed on inverted: 0.8 becomes 0.2.
    mShadowCtl->UpdateColor(1.0f - engine::EvaluateCurve(ShadowCurve, time));
  }
}
