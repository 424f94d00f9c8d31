/*
 * Adds a first-entry check to the base scene manager's loading hook.
 */
#include "game/world/HomeSceneManager.h"

#include "engine/object/Object.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/MapData.h"
#include "game/ui/BeginGameRootLogic.h"
#include "game/ui/MiniMapUILogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

void HomeSceneManager::Init(int mapId) { GameSceneManager::Init(mapId); }

void HomeSceneManager::OnLoadingFinish() {
  GameSceneManager::OnLoadingFinish();
  // A missing map row counts as no first step, so the minimap picture shows and no window opens.
  bool firstStep = CurMapData && CurMapData->ID == GameDefine::NewUserFirstScene && SceneEnterCount == 1;
  MiniMapUILogic::ShowPicture(!firstStep);
  if (firstStep && UIManager::Exists()) UIManager::Instance()->ShowUI(UIInfo::BeginGameRoot);
}
