/*
 * Carries a change of map across two scenes in static fields: LoadScene writes the map ids, and
 * the component's first frame in the loading scene reads them. That frame finds the map's row and
 * loads its scene directly or after a bundle lookup; both ways meet in StartSceneLoad, whose
 * handle OnFrame then polls. Failures end in FallBack, which may call LoadScene again with the map
 * that was left.
 */
#include "game/world/LoadingSceneCtl.h"

#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/scene/SceneLoad.h"
#include "engine/time/Scheduler.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/MapData.h"
#include "game/core/util/TimeTools.h"
#include "game/core/util/UUID.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SaveRecords.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "game/world/SceneManager.h"

#include <charconv>

namespace {
/// A signed 64-bit decimal, or 0 for anything else.
int64_t ParseStamp(const std::string& text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12a", an empty text and a value too large for 64 bits all
  // give 0.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}
}  // namespace

void LoadingSceneCtl::LoadScene(int mapId) {
  GameManager* game = GameManager::Instance();
  // This has to be read before ChangeScene below lets the old manager go. Without a manager or a
  // map row, PreSceneId keeps its earlier value.
  if (game && game->CurSceneManager() && game->CurSceneManager()->CurMapData)
    PreSceneId = game->CurSceneManager()->CurMapData->ID;
  NextSceneId = mapId;
  ChangeSceneClearAction();
  if (game) {
    game->PlayerData().ClearModelData();
    // A campfire's warmth stays on the map it burns on.
    game->PlayerData().SetIsNearFire(false);
    game->ChangeScene(mapId);
  }
  QuenbySimpleBundleTool::CleanmLoadBundleList();
  // The flag stays false until the loading scene's first frame sets it again.
  QuenbySimpleBundleTool::IsCanUnloadBundle = false;
  engine::World::Current().LoadScene(kSceneName);
}

void LoadingSceneCtl::ChangeSceneClearAction() { engine::Scheduler::Instance().DestroyAllTimers(); }

void LoadingSceneCtl::OnFirstFrame() {
  QuenbySimpleBundleTool::IsCanUnloadBundle = true;
  mLoadingProgress = 0.0f;
  mUILoadProgress = 0.0f;
  GameManager* game = GameManager::Instance();
  // An id of -1 means that no map was asked for yet. Later changes come with an id set by
  // LoadScene and skip this routing.
  if (NextSceneId == -1 && game) {
    if (game->IsTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL)) {
      game->SaleStartTime = ParseStamp(SaveRecords::GetString(kSaleStartTimeKey, "0"));
      NextSceneId = GameDefine::MainScene;
    } else {
      game->SaleStartTime = TimeTools::GetCurSystemTimeTicks();
      // Stored as text, which ParseStamp reads back at a later start once the tutorial is
      // finished.
      SaveRecords::SetString(kSaleStartTimeKey, std::to_string(game->SaleStartTime));
      NextSceneId = GameDefine::NewUserFirstScene;
      CreateNewGame();
    }
  }
  std::shared_ptr<MapData> row = DataManager::GetMapDataById(NextSceneId);
  if (!row) {
    FallBack("map " + std::to_string(NextSceneId) + " has no MapData row");
    return;
  }
  // Without IsLoadServerMap, even a row marked as a bundle scene is loaded directly by its name.
  if (row->IsBundleSceneBool() && game && game->IsLoadServerMap) {
    StartRoutine(LoadBundleScene(row->SceneName));
    return;
  }
  StartSceneLoad(row->SceneName);
}

void LoadingSceneCtl::OnFrame() {
  if (!mLoadAsync) return;
  mLoadingProgress = mLoadAsync->Progress();
  // The step is per frame, not per second, and is added while the bar is behind. With a step of
  // 0.02 and a load at 0.05 the bar shows 0.02, 0.04, 0.06 and then waits, so it can run ahead by
  // less than one step.
  if (mLoadingProgress > mUILoadProgress) {
    mUILoadProgress += mLoadSpeed;
    LoadingProgress = mUILoadProgress;
  }
}

void LoadingSceneCtl::CreateNewGame() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // Wiping comes first, so that it cannot remove what the lines below set.
  LocalDataSaveManager::ClearNewGameData();
  PlayerDataManager& player = game->PlayerData();
  player.AddArrivedMap(GameDefine::NewUserChooseMapId);
  player.InitPlayerInfoData();
  player.FreshPlayerInfo();
  if (const auto& attribute = player.GetAttributeGameData()) attribute->SetCurHp(attribute->MaxHp());
  player.SetHungry(player.MaxHungry());
  player.SetThirsty(player.MaxThirsty());
  ItemDataGameData equipment(ITEM_CONTAINER_TYPE::EQUIP_PACK);
  equipment.UUId = UUID::GenUUID();
  equipment.SetIsInBag(false);
  equipment.SetItemId(kStartEquipment);
  equipment.SetEndurance(kStartEquipmentEndurance);
  equipment.SetStackNum(1);
  auto row = DataManager::GetItemDataById(kStartEquipment);
  // The item row's SubType serves as the slot index. Without the row or the container the game
  // starts without this item.
  if (row && player.EquipPackContainer()) player.EquipPackContainer()->SetItemByIndex(row->SubType, equipment);
  game->SetCurSceneWeatherType(WEATHER_TYPE::FOG);
  // Calls the game manager directly instead of LoadScene: the loading scene is already running,
  // and OnFirstFrame goes on to load the map.
  game->ChangeScene(GameDefine::NewUserFirstScene);
}

// The name is taken by value, so the routine owns its copy while it is suspended.
engine::Routine LoadingSceneCtl::LoadBundleScene(std::string sceneName) {
  co_await QuenbySimpleBundleTool::LoadScene(
      sceneName, [this](bool isSuccess, const std::string& name, const std::shared_ptr<engine::Asset>&) {
        OnLoadSceneFinish(isSuccess, name);
      });
}

void LoadingSceneCtl::OnLoadSceneFinish(bool isSuccess, const std::string& sceneName) {
  if (!isSuccess) {
    FallBack("scene " + sceneName + " cannot be found");
    return;
  }
  StartSceneLoad(sceneName);
}

void LoadingSceneCtl::StartSceneLoad(const std::string& sceneName) {
  if (!engine::SceneLoad::Exists(sceneName)) {
    FallBack("scene " + sceneName + " cannot be found");
    return;
  }
  mLoadAsync = engine::World::Current().LoadSceneAsync(sceneName);
}

void LoadingSceneCtl::FallBack(const std::string& why) {
  // The second test ends a loop: if map 3 fails, LoadScene(1) is called; if map 1 fails too while
  // PreSceneId is still 1, both ids are equal and the change stops.
  if (PreSceneId == -1 || PreSceneId == NextSceneId) {
    engine::Log::Error(why + ", and there is no map to go back to");
    return;
  }
  engine::Log::Warn(why + "; back to map " + std::to_string(PreSceneId));
  LoadScene(PreSceneId);
}
