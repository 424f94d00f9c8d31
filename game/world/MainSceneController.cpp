/*
 * Builds the title menu when the component is created, the scene manager before the window root,
 * and from then on just serves the loading queue each frame.
 */
#include "game/world/MainSceneController.h"

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/object/World.h"
#include "engine/time/Scheduler.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/SoundData.h"
#include "game/core/util/ResourcesManager.h"
#include "game/world/QuenbySimpleBundleTool.h"

void MainSceneController::OnCreate() {
  InitObj();
  InitUI();
  // A one-shot timer of its own: a change of map before it fires drops it with every other.
  engine::Scheduler::Instance().AddTimer(kMusicDelay, [] {
    if (auto* title = engine::World::Current().FindComponent<MainSceneController>()) title->PlayBgmMusic();
  });
}

void MainSceneController::OnFrame() { QuenbySimpleBundleTool::LoadBundleListUpdate(this); }

void MainSceneController::InitObj() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // The title map is made the current one before its manager is loaded.
  game->ChangeScene(GameDefine::MainScene);
  game->LoadScenneManager();
}

void MainSceneController::InitUI() { ResourcesManager::LoadAndInstantiate("UIRoot/UIRoot"); }

void MainSceneController::PlayBgmMusic() {
  auto row = DataManager::GetSoundDataById(kTitleMusic);
  SoundManager* sound = SoundManager::Instance();
  // Without the sound row or the sound manager the menu simply stays silent.
  if (row && sound) sound->PlayBGMusic(kTitleMusic, row->FadeOutTime, row->FadeInTime);
}

void MainSceneController::OnClickExitGame() { engine::Engine::Current().GetHost().RequestQuit(); }
