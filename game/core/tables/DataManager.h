#pragma once
// The process-wide cache of the configuration tables and every lookup the game makes in them. 23 tables are read
// at start (InitData, on the game manager's first frame); the other four, and any table a getter needs before
// then, are read on first use. A table that yields no rows is read again at every call.

#include "game/core/GameEnums.h"
#include "game/core/tables/Table.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ItemData;
class MapData;
class SceneItemData;
class EquipData;
class MapBlockData;
class ActionData;
class SkillData;
class EffInfoData;
class NpcData;
class AIData;
class DropData;
class BuildingData;
class WeatherEffectData;
class ChooseMapData;
class WeatherData;
class UpgradeData;
class ExpData;
class GameProcessData;
class EventData;
class TaskInfoData;
class ShopData;
class MailTextData;
class SoundData;
class TextData;
class LoadingTipsData;
class AnalyticsData;
class DamageBoardTypeData;

namespace engine {
class Component;
}

class DataManager {
 public:
  /// Tips are drawn from ids 1 to this.
  static constexpr int kLoadingTipCount = 20;

  /// The start-up load, once per process: the 23 start-up tables in their fixed order, then the localisation text.
  static void InitData(engine::Component* host = nullptr);
  /// True once InitData has run its load.
  static bool DataInitFinishFlag();

  // Rows by key are the cached rows themselves, null after the "No Data" line when missing; lists of rows or ids
  // are new lists in file order, the caller's to keep.

  static std::shared_ptr<ItemData> GetItemDataById(int id);
  static std::shared_ptr<MapData> GetMapDataById(int id);
  /// The cached dictionary itself.
  static const Table<int, MapData>& GetMapDataDic();
  static std::vector<int> GetMapDataIdList();
  static std::shared_ptr<SceneItemData> GetSceneItemDataById(int id);
  static std::vector<int> GetSceneKeyList();
  static std::shared_ptr<EquipData> GetEquipDataById(int id);
  static std::shared_ptr<MapBlockData> GetMapBlockDataById(int id);
  static std::shared_ptr<ActionData> GetActionDataByName(const std::string& id);
  /// The same for a row that a kind may or may not have of its own: null, and no warning, when it has none.
  static std::shared_ptr<ActionData> FindActionDataByName(const std::string& id);
  static std::shared_ptr<SkillData> GetSkillDataById(int id);
  static std::shared_ptr<EffInfoData> GetEffInfoDataById(int id);
  static std::shared_ptr<AIData> GetAIDataById(int id);
  static std::shared_ptr<NpcData> GetNpcDataById(int id);
  static std::shared_ptr<DropData> GetDropDataById(int id);
  static std::shared_ptr<BuildingData> GetBuildingDataById(int id);
  static std::shared_ptr<WeatherEffectData> GetWeatherEffectDataById(int id);
  /// The row whose id is the weather's value.
  static std::shared_ptr<WeatherEffectData> GetWeatherEffectDataByType(WEATHER_TYPE type);
  static std::shared_ptr<ChooseMapData> GetChooseMapDataById(int id);
  static std::vector<std::shared_ptr<ChooseMapData>> GetAllChooseMapData();
  static std::vector<int> GetAllChooseMapId();
  static std::shared_ptr<WeatherData> GetWeatherDataById(int id);
  static std::vector<std::shared_ptr<WeatherData>> GetAllWeatherData();
  static std::shared_ptr<ExpData> GetExpDataByLevel(int level);
  static std::vector<std::shared_ptr<ExpData>> GetAllExpData();
  static std::shared_ptr<GameProcessData> GetGameProcessDataByID(int id);
  static std::shared_ptr<UpgradeData> GetUpgradeDataById(int id);
  static std::vector<int> GetUpgradeIdList();
  static std::vector<std::shared_ptr<UpgradeData>> GetUpgradeDataList();
  static std::shared_ptr<EventData> GetEventDataById(int id);
  static std::vector<std::shared_ptr<EventData>> GetEventDataList();
  static std::shared_ptr<TaskInfoData> GetTaskInfoDataById(int id);
  static std::vector<std::shared_ptr<TaskInfoData>> GetTaskInfoDataList();
  static std::shared_ptr<ShopData> GetShopDataById(int id);
  /// The cache's own group of the rows of a type, built once; null for a type without rows.
  static const std::vector<std::shared_ptr<ShopData>>* GetShopDataListByType(SHOP_TYPE type);
  static std::shared_ptr<MailTextData> GetMailTextDataById(int id);
  static std::shared_ptr<SoundData> GetSoundDataById(int id);
  /// The text of a TextData row; empty (after the "No Data" line) when the row is missing.
  static std::string GetTextById(int id);
  /// The row of a random tip id from 1 to 20; null when that id has no row.
  static std::shared_ptr<LoadingTipsData> GetLoadingTips();
  /// The tip text of a row; empty (after the "No Data" line) when the row is missing.
  static std::string GetLoadingTipById(int id);
  static std::shared_ptr<LoadingTipsData> GetLoadingTipDataById(int id);
  static std::shared_ptr<AnalyticsData> GetAnalyticsDataById(int id);
  static std::shared_ptr<DamageBoardTypeData> GetDamageBoardTypeDataById(int id);
};
