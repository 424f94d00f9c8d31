/*
 * Sets up a play map in one pass through OnCreate: objects first, then the windows, the snow or
 * plain look, and last the music. The steps share their state through the game manager, whose
 * current scene manager supplies the map row that InitSceneEffect reads. After that, OnFrame only
 * drives the loading queue.
 */
#include "game/world/SceneController.h"

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/render/Material.h"
#include "game/core/GameManager.h"
#include "game/core/records/SceneMatList.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/MapData.h"
#include "game/core/util/ResourcesManager.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "game/world/SceneManager.h"

#include <algorithm>

namespace {
constexpr const char* kSnowShader = "Custom/BaseDiffuse";
constexpr const char* kPlainShader = "Mobile/Diffuse";
}  // namespace

void SceneController::OnCreate() {
  // Has to come before InitSceneEffect, which gives up without changing anything when there is no
  // current scene manager with a map row.
  InitObj();
  InitUI();
  InitSceneEffect();
  PlayBgmMusic();
}

void SceneController::OnFrame() { QuenbySimpleBundleTool::LoadBundleListUpdate(this); }

void SceneController::InitObj() {
  ResourcesManager::LoadAndInstantiate("Items/BulletPool");
  ResourcesManager::LoadAndInstantiate("Items/CameraTargetObj");
  ResourcesManager::LoadAndInstantiate("Items/SelectCircle");
  // The bullet pool, camera target and selection circle are requested before this call, ahead of
  // the characters the scene manager places. Without a game manager this step is skipped and the
  // minimap is still loaded.
  if (GameManager* game = GameManager::Instance()) game->LoadScenneManager();
  ResourcesManager::LoadAndInstantiate("Items/MiniMapRoot");
}

void SceneController::InitUI() { ResourcesManager::LoadAndInstantiate("UIRoot/UIRoot"); }

void SceneController::InitSceneEffect() {
  auto* list = GetObject().GetComponent<SceneMatList>();
  GameManager* game = GameManager::Instance();
  // If the material list, the scene manager or the map row is missing, materials and floors keep
  // the state they came with.
  if (!list || !game || !game->CurSceneManager() || !game->CurSceneManager()->CurMapData) return;
  bool snow = game->CurSceneManager()->CurMapData->Snow == 1;
  if (snow) {
    // The two lists are paired by index, and the shorter one sets the limit: five materials with
    // three data entries change only the first three.
    size_t count = std::min(list->SceneSnowMatList.size(), list->MatData.size());
    for (size_t i = 0; i < count; ++i) {
      const auto& material = list->SceneSnowMatList[i];
      if (!material) continue;
      material->SetShader(kSnowShader);
      material->SetFloat("_Snow", list->MatData[i].SnowLevel);
      material->SetColor("_SnowColor", list->MatData[i].SnowColor);
      material->SetVector("_SnowDirection", list->MatData[i].SnowDirection);
    }
  } else {
    // Only the shader is swapped; the snow values of the material are left alone.
    for (const auto& material : list->SceneSnowMatList)
      if (material) material->SetShader(kPlainShader);
  }
  // The two floors get opposite states, so at most one of them is switched on here.
  if (list->SnowFloor) list->SnowFloor->SetActive(snow);
  if (list->NormalFloor) list->NormalFloor->SetActive(!snow);
}

// Starts no music, despite the name; it only stops what is playing, over kBgmFadeOut seconds.
void SceneController::PlayBgmMusic() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(kBgmFadeOut);
}

void SceneController::OnClickExitGame() { engine::Engine::Current().GetHost().RequestQuit(); }
