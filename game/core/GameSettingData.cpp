/*
 * Keeps the user's settings for the whole process, applies changes to them, and turns them into a
 * text record and back. The music and sound setters store the switch and pass it to SoundManager
 * at once. The effects setter also acts on the running scene, where the map type decides whether
 * fog or weather and the player's shadow are touched. Reading a record fills the stored values
 * only and calls neither SoundManager nor the scene. InitGraphic separately sorts the device into
 * a high or low class.
 */
#include "game/core/GameSettingData.h"

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/ListParse.h"
#include "game/core/tables/MapData.h"
#include "game/core/util/NumberText.h"
#include "game/world/GameSceneManager.h"
#include "game/world/MapFogEffects.h"
#include "game/world/RealTimeShadow.h"

#include <vector>

namespace {

constexpr int kHighGraphicsMemoryMB = 128;  // strictly more is needed
constexpr int kHighScreenWidth = 800;       // pixels
constexpr int kHighScreenHeight = 480;      // pixels
constexpr int kHighSystemMemoryMB = 1000;

constexpr char kFieldSeparator = '_';
constexpr size_t kLeastFields = 4;  // a record without the effects switch is still whole

const char* Switch(bool on) { return on ? "1" : "0"; }

// The world map's fog rides on the main camera, when the camera carries it.
void SetMapFog(bool on) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  if (auto* fog = camera->GetObject().GetComponent<MapFogEffects>()) fog->SetEnabled(on);
}

// The player's shadow on a play map: woken (or made) to follow the player, or put to sleep with its carrier.
void ShowPlayerShadow(bool on) {
  RealTimeShadow* shadow = RealTimeShadow::Instance();
  if (!on) {
    // Switching off must not create a shadow just to hide it.
    if (!shadow) return;
    shadow->GetObject().SetActive(false);
    if (shadow->Carrier()) shadow->Carrier()->SetActive(false);
    return;
  }
  if (shadow) {
    shadow->GetObject().SetActive(true);
    if (shadow->Carrier()) shadow->Carrier()->SetActive(true);
  } else {
    shadow = engine::World::Current().CreateObject("RealTimeShadow")->AddComponent<RealTimeShadow>();
  }
  // Runs for a woken shadow as well as a new one, so it follows the present main player, or null
  // when there is none.
  auto player = ObjManager::MainPlayer();
  shadow->Reset(player ? &player->GetObject() : nullptr);
}

}  // namespace

void GameSettingData::InitGraphic() {
  DeviceInfo device;
  // With no engine running, the device keeps DeviceInfo's own defaults.
  if (engine::Engine::Exists()) {
    engine::IVec2 size = engine::Engine::Current().GetHost().DrawableSize();
    device.screenWidth = size.x;
    device.screenHeight = size.y;
    device.systemMemoryMB = engine::Engine::Current().GetHost().SystemMemoryMB();
    device.graphicsMemoryMB = engine::Engine::Current().GetHost().GraphicsMemoryMB();
  }
  InitGraphic(device);
}

void GameSettingData::InitGraphic(const DeviceInfo& device) {
  // All four limits must hold. 129 MB of graphics memory, 800 by 480 pixels and 1000 MB of system
  // memory give HIGH; 128 MB of graphics memory gives LOW.
  bool high = device.graphicsMemoryMB > kHighGraphicsMemoryMB && device.screenHeight >= kHighScreenHeight &&
              device.screenWidth >= kHighScreenWidth && device.systemMemoryMB >= kHighSystemMemoryMB;
  mPhoneClass = high ? PHONE_CLASS::HIGH : PHONE_CLASS::LOW;
}

PHONE_CLASS GameSettingData::GetPhoneClass() { return IsEffectOn ? PHONE_CLASS::HIGH : PHONE_CLASS::LOW; }

void GameSettingData::SetBGM(int v) {
  IsBGMEnable = v != 0;
  SoundManager::SetEnableBGM(IsBGMEnable);
}

void GameSettingData::SetSFX(int v) {
  IsSFXEnable = v != 0;
  SoundManager::SetEnableSFX(IsSFXEnable);
}

void GameSettingData::SetEffect(int v) {
  IsEffectOn = v != 0;
  if (v == 1)
    EnableEffect();
  else
    DisableEffect();
}

void GameSettingData::SetSensitive(int val) { SensitiveVal = val; }

void GameSettingData::SetNotification(int v) { IsNotificationEnable = v != 0; }

// Music on, sound effects off, notifications on, sensitivity 2 and effects on give "1_0_1_2_1".
// ReadSettingRecord finds fields by position, so the order here must match its indexes.
std::string GameSettingData::GetSettingRecord() {
  return std::string(Switch(IsBGMEnable)) + kFieldSeparator + Switch(IsSFXEnable) + kFieldSeparator +
         Switch(IsNotificationEnable) + kFieldSeparator + std::to_string(SensitiveVal) + kFieldSeparator +
         Switch(IsEffectOn);
}

// Reading stops at the first field that is absent or does not parse: earlier settings are already
// replaced, later ones keep what they held. "1_0" sets music and sound effects and leaves the
// other three.
void GameSettingData::ReadSettingRecord(const std::string& record) {
  if (record.empty()) {
    IsBGMEnable = IsSFXEnable = IsNotificationEnable = IsEffectOn = true;
    SensitiveVal = kNormalSensitivity;
    return;
  }
  std::vector<std::string_view> fields = ListParse::Split(record, kFieldSeparator);
  auto field = [&](size_t index, int& value) {
    return index < fields.size() && NumberText::ParseInt(fields[index], value);
  };
  int value = 0;
  if (!field(0, value)) return;
  IsBGMEnable = value == 1;
  if (!field(1, value)) return;
  IsSFXEnable = value == 1;
  if (!field(2, value)) return;
  IsNotificationEnable = value == 1;
  if (!field(3, value)) return;
  // Only the settings window writes this, with 0, 1 or 2; anything else would index past the drag factors.
  SensitiveVal = value >= kSlowSensitivity && value <= kFastSensitivity ? value : kNormalSensitivity;
  // A four-field record ends here, with the effects switch unchanged.
  if (fields.size() <= kLeastFields || !field(4, value)) return;
  IsEffectOn = value == 1;
}

// Works on the current scene only and leaves IsEffectOn alone; without a game manager, scene or
// map data it does nothing.
void GameSettingData::EnableEffect() {
  GameManager* game = GameManager::Instance();
  std::shared_ptr<SceneManager> scene = game ? game->CurSceneManager() : nullptr;
  if (!scene || !scene->CurMapData) return;
  switch (static_cast<MAP_TYPE>(scene->CurMapData->MapType)) {
    case MAP_TYPE::CHOOSE_MAP:
      SetMapFog(true);
      break;
    case MAP_TYPE::HOME_MAP:
    case MAP_TYPE::SIMPLE_RESOURCE_MAP:
      // The cast gives null for another kind of scene manager; weather is then skipped, but the
      // shadow is still shown.
      if (auto play = std::dynamic_pointer_cast<GameSceneManager>(scene)) play->EnableWeather();
      ShowPlayerShadow(true);
      break;
    default:
      break;
  }
}

// Handles the same map types as EnableEffect; a type added to only one of them could not be
// switched both ways.
void GameSettingData::DisableEffect() {
  GameManager* game = GameManager::Instance();
  std::shared_ptr<SceneManager> scene = game ? game->CurSceneManager() : nullptr;
  if (!scene || !scene->CurMapData) return;
  switch (static_cast<MAP_TYPE>(scene->CurMapData->MapType)) {
    case MAP_TYPE::CHOOSE_MAP:
      SetMapFog(false);
      break;
    case MAP_TYPE::HOME_MAP:
    case MAP_TYPE::SIMPLE_RESOURCE_MAP:
      if (auto play = std::dynamic_pointer_cast<GameSceneManager>(scene)) play->DisableWeather();
      ShowPlayerShadow(false);
      break;
    default:
      break;
  }
}
