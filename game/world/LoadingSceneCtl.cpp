#include "game/world/LoadingSceneCtl.h"

#include "engine/scene/SceneLoad.h"
#include "engine/time/Scheduler.h"
#include "game/core/GameManager.h"
#include "game/core/tables/MapData.h"
#include "game/state/PlayerDataManager.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "game/world/SceneManager.h"

void LoadingSceneCtl::LoadScene(int mapId) {
  GameManager* game = GameManager::Instance();
  if (game && game->CurSceneManager() && game->CurSceneManager()->CurMapData)
    PreSceneId = game->CurSceneManager()->CurMapData->ID;
  NextSceneId = mapId;
  ChangeSceneClearAction();
  if (game) {
    game->PlayerData().ClearModelData();
    game->ChangeScene(mapId);
  }
  QuenbySimpleBundleTool::CleanmLoadBundleList();
  QuenbySimpleBundleTool::IsCanUnloadBundle = false;
  // PENDING: the loading scene itself; the queue stays paused until its controller's first frame.
}

void LoadingSceneCtl::ChangeSceneClearAction() { engine::Scheduler::Instance().DestroyAllTimers(); }

void LoadingSceneCtl::OnFirstFrame() { QuenbySimpleBundleTool::IsCanUnloadBundle = true; }

void LoadingSceneCtl::CreateNewGame() {}
void LoadingSceneCtl::LoadBundleScene(const std::string&) {}
void LoadingSceneCtl::OnLoadSceneFinish(bool, const std::string&) {}
void LoadingSceneCtl::OnFrame() {}
void LoadingSceneCtl::StartSceneLoad(const std::string&) {}
