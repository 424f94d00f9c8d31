#pragma once
// The save store: every persistent piece of the game as plain text records in the preferences store. Records are
// joined by ";" and their fields by "_", integers and wall-clock stamps as decimal text, no version and no
// checksum. The player model is the truth between saves; a piece reaches the store at its immediate save or in
// the bulk save when a map is left. Quitting saves nothing.
//
// A record that does not read is logged and skipped, and the load goes on with the next one, so one damaged key
// costs at most that record. Counts and indices are kept within their bounds, ids the tables no longer know are
// skipped, and an unknown place on the world map becomes the starting node.

#include "game/core/GameEnums.h"
#include "game/core/records/NPCInitData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ItemContainer;
class SceneItemGameData;

class LocalDataSaveManager {
 public:
  // ---- load ----
  /// The start-up load (and the wipe's reload), in its fixed order.
  static void LoadPlayerData();
  static void GetPlayerUpgreadeInfo();
  static void GetContainerData();
  static void LoadProduceData();
  /// Fills one workshop's orders.
  static void LoadProduceData(BUILDING_TYPE type);
  static void GetPlayerStateData();
  static void GetGameProcessData();
  static void GetPlayerLocationData();
  static void GetArrivedMapList();
  static void GetProducedItemInfo();
  static void GetMailData();
  static void GetShopData();

  // ---- bulk save and wipe ----
  /// Everything a map leaves behind, when it is left other than by death.
  static void ExitGameMapSaveData();
  /// Deletes the run's keys and loads again; what a run does not own survives.
  static void ClearNewGameData();

  // ---- writers of one piece ----
  static void SetContainerData();
  static void SaveProduceData();
  static void SetPlayerStateData();
  static void SetGameProcessData();
  static void SetPlayerUpgradeInfo();
  static void SetProducedItemInfo();
  static void SetMailData();
  static void SetSettingData();
  /// Gold, diamonds, level and experience, before the wipe after a death.
  static void SetDeadData();
  static void SetGoldData();
  static void SetDiamondData();
  /// The energy and its refill stamp, after energy was bought.
  static void SetEnergyData();
  static void SetRelifeTimes(int val);
  static void SetSotreHouseNum(int num);
  static void SetShopSaleState(int val);
  static void SetTutorialFinish(int val);
  static void SetGameId(int id);
  /// The camp's food and water generator: saved with the rest on leaving a map and read at every load, so its
  /// clock runs on while the game is closed and a restart does not fill it.
  static void SetFoodInfo();
  static void GetFoodInfo();

  // ---- readers of one value ----
  static int GetSotreHouseNum();
  static int GetShopSaleState();
  static int IsTutorialFinish();
  /// The id counter kept under "GameId"; 0 when missing.
  static int GetGameId();
  /// Fills the user settings from their record.
  static void GetSettingData();

  // ---- records ----
  static std::string GetItemConternerItemStr(const ItemContainer& container);
  /// Fills a container from its record; an empty record empties it.
  static void SetContainerData(const std::string& str, ItemContainer& curContainer);
  static std::string GetProduceDataStr(BUILDING_TYPE type);

  // ---- play maps ----
  static void SetSceneItemData();
  static void SetSceneNpcData();
  static void SetSceneInfoData();
  static void SetSceneEnterCount();
  static std::string GetCurSceneItemStr();
  static std::string GetCurSceneNpcStr();
  /// The saved objects of a map, or none when nothing was saved.
  static std::optional<std::vector<std::shared_ptr<SceneItemGameData>>> GetSceneItemData(int mapId);
  static std::optional<std::vector<NPCInitData>> GetSceneNpcData(int mapId);
  static int GetSceneEnterCount(int mapId);

  // ---- world map ----
  static void SetPlayerLocationData();
  static void SetArrivedMap();
  static void SaveChooseMapGameDataList();
  /// Builds the nodes on show from their saved states and the ids that may be shown (which a bonus node may join).
  static void GetShowMapGameDataList(std::vector<int>& idList);
};
