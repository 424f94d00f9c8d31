#include "game/core/tables/DataManager.h"

#include "game/core/tables/AIData.h"
#include "game/core/tables/ActionData.h"
#include "game/core/tables/AnalyticsData.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/tables/DamageBoardTypeData.h"
#include "game/core/tables/DataReader.h"
#include "game/core/tables/DropData.h"
#include "game/core/tables/EffInfoData.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/EventData.h"
#include "game/core/tables/ExpData.h"
#include "game/core/tables/GameProcessData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/LoadingTipsData.h"
#include "game/core/tables/MailTextData.h"
#include "game/core/tables/MapBlockData.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/core/tables/ShopData.h"
#include "game/core/tables/SkillData.h"
#include "game/core/tables/SoundData.h"
#include "game/core/tables/TaskInfoData.h"
#include "game/core/tables/TextData.h"
#include "game/core/tables/UpgradeData.h"
#include "game/core/tables/WeatherData.h"
#include "game/core/tables/WeatherEffectData.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/util/RandomTools.h"

namespace {
constexpr const char* kKeyColumn = "ID";
constexpr const char* kSoundKeyColumn = "Id";

/// One cached table: its file, its key column and its rows.
template <class K, class T>
struct Cached {
  const char* keyColumn = kKeyColumn;
  Table<K, T> rows;

  /// The rows, read first when there are none yet.
  Table<K, T>& Loaded() {
    if (rows.Empty()) Reload();
    return rows;
  }
  void Reload() { rows = DataReader::LoadTable<K, T>(T::kTableName, keyColumn); }
  std::shared_ptr<T> Row(const K& key) { return DataReader::GetTableRow(Loaded(), key); }
};

struct Cache {
  bool initFlag = false;
  bool initDoneFlag = false;
  Cached<int, ItemData> items;
  Cached<int, MapData> maps;
  Cached<int, SceneItemData> sceneItems;
  Cached<int, EquipData> equips;
  Cached<int, MapBlockData> mapBlocks;
  Cached<std::string, ActionData> actions;
  Cached<int, SkillData> skills;
  Cached<int, EffInfoData> effInfos;
  Cached<int, NpcData> npcs;
  Cached<int, AIData> ais;
  Cached<int, DropData> drops;
  Cached<int, BuildingData> buildings;
  Cached<int, WeatherEffectData> weatherEffects;
  Cached<int, ChooseMapData> chooseMaps;
  Cached<int, WeatherData> weathers;
  Cached<int, UpgradeData> upgrades;
  Cached<int, ExpData> exps;
  Cached<int, GameProcessData> gameProcesses;
  Cached<int, EventData> events;
  Cached<int, TaskInfoData> tasks;
  Cached<int, ShopData> shops;
  Cached<int, MailTextData> mailTexts;
  Cached<int, SoundData> sounds{kSoundKeyColumn, {}};
  Cached<int, TextData> texts;
  Cached<int, LoadingTipsData> loadingTips;
  Cached<int, AnalyticsData> analytics;
  Cached<int, DamageBoardTypeData> damageBoardTypes;
  std::map<int, std::vector<std::shared_ptr<ShopData>>> shopGroups;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}
}  // namespace

void DataManager::InitData(engine::Component* /*host*/) {
  Cache& cache = TheCache();
  if (cache.initFlag) return;
  cache.initDoneFlag = false;
  cache.initFlag = true;
  // The whole load runs inside this call, so nobody sees the flag set with the tables half read.
  cache.initDoneFlag = true;
  cache.items.Reload();
  cache.maps.Reload();
  cache.sceneItems.Reload();
  cache.equips.Reload();
  cache.mapBlocks.Reload();
  cache.actions.Reload();
  cache.skills.Reload();
  cache.effInfos.Reload();
  cache.npcs.Reload();
  cache.ais.Reload();
  cache.drops.Reload();
  cache.buildings.Reload();
  cache.weatherEffects.Reload();
  cache.chooseMaps.Reload();
  cache.weathers.Reload();
  cache.upgrades.Reload();
  cache.exps.Reload();
  cache.gameProcesses.Reload();
  cache.events.Reload();
  cache.tasks.Reload();
  cache.shops.Reload();
  cache.mailTexts.Reload();
  cache.sounds.Reload();
  LocalizationManager::BundleLoadDictionary();
}

bool DataManager::DataInitFinishFlag() { return TheCache().initDoneFlag; }

std::shared_ptr<ItemData> DataManager::GetItemDataById(int id) { return TheCache().items.Row(id); }
std::shared_ptr<MapData> DataManager::GetMapDataById(int id) { return TheCache().maps.Row(id); }
const Table<int, MapData>& DataManager::GetMapDataDic() { return TheCache().maps.Loaded(); }
std::vector<int> DataManager::GetMapDataIdList() { return TheCache().maps.Loaded().Keys(); }
std::shared_ptr<SceneItemData> DataManager::GetSceneItemDataById(int id) { return TheCache().sceneItems.Row(id); }
std::vector<int> DataManager::GetSceneKeyList() { return TheCache().sceneItems.Loaded().Keys(); }
std::shared_ptr<EquipData> DataManager::GetEquipDataById(int id) { return TheCache().equips.Row(id); }
std::shared_ptr<MapBlockData> DataManager::GetMapBlockDataById(int id) { return TheCache().mapBlocks.Row(id); }
std::shared_ptr<ActionData> DataManager::GetActionDataByName(const std::string& id) {
  return TheCache().actions.Row(id);
}
std::shared_ptr<SkillData> DataManager::GetSkillDataById(int id) { return TheCache().skills.Row(id); }
std::shared_ptr<EffInfoData> DataManager::GetEffInfoDataById(int id) { return TheCache().effInfos.Row(id); }
std::shared_ptr<AIData> DataManager::GetAIDataById(int id) { return TheCache().ais.Row(id); }
std::shared_ptr<NpcData> DataManager::GetNpcDataById(int id) { return TheCache().npcs.Row(id); }
std::shared_ptr<DropData> DataManager::GetDropDataById(int id) { return TheCache().drops.Row(id); }
std::shared_ptr<BuildingData> DataManager::GetBuildingDataById(int id) { return TheCache().buildings.Row(id); }
std::shared_ptr<WeatherEffectData> DataManager::GetWeatherEffectDataById(int id) {
  return TheCache().weatherEffects.Row(id);
}
std::shared_ptr<WeatherEffectData> DataManager::GetWeatherEffectDataByType(WEATHER_TYPE type) {
  return GetWeatherEffectDataById(static_cast<int>(type));
}
std::shared_ptr<ChooseMapData> DataManager::GetChooseMapDataById(int id) { return TheCache().chooseMaps.Row(id); }
std::vector<std::shared_ptr<ChooseMapData>> DataManager::GetAllChooseMapData() {
  return TheCache().chooseMaps.Loaded().Rows();
}
std::vector<int> DataManager::GetAllChooseMapId() { return TheCache().chooseMaps.Loaded().Keys(); }
std::shared_ptr<WeatherData> DataManager::GetWeatherDataById(int id) { return TheCache().weathers.Row(id); }
std::vector<std::shared_ptr<WeatherData>> DataManager::GetAllWeatherData() {
  return TheCache().weathers.Loaded().Rows();
}
std::shared_ptr<ExpData> DataManager::GetExpDataByLevel(int level) { return TheCache().exps.Row(level); }
std::vector<std::shared_ptr<ExpData>> DataManager::GetAllExpData() { return TheCache().exps.Loaded().Rows(); }
std::shared_ptr<GameProcessData> DataManager::GetGameProcessDataByID(int id) {
  return TheCache().gameProcesses.Row(id);
}
std::shared_ptr<UpgradeData> DataManager::GetUpgradeDataById(int id) { return TheCache().upgrades.Row(id); }
std::vector<int> DataManager::GetUpgradeIdList() { return TheCache().upgrades.Loaded().Keys(); }
std::vector<std::shared_ptr<UpgradeData>> DataManager::GetUpgradeDataList() {
  return TheCache().upgrades.Loaded().Rows();
}
std::shared_ptr<EventData> DataManager::GetEventDataById(int id) { return TheCache().events.Row(id); }
std::vector<std::shared_ptr<EventData>> DataManager::GetEventDataList() { return TheCache().events.Loaded().Rows(); }
std::shared_ptr<TaskInfoData> DataManager::GetTaskInfoDataById(int id) { return TheCache().tasks.Row(id); }
std::vector<std::shared_ptr<TaskInfoData>> DataManager::GetTaskInfoDataList() {
  return TheCache().tasks.Loaded().Rows();
}
std::shared_ptr<ShopData> DataManager::GetShopDataById(int id) { return TheCache().shops.Row(id); }

const std::vector<std::shared_ptr<ShopData>>* DataManager::GetShopDataListByType(SHOP_TYPE type) {
  Cache& cache = TheCache();
  auto& shops = cache.shops.Loaded();
  if (cache.shopGroups.empty())
    for (auto& [id, row] : shops.Entries()) cache.shopGroups[row->Type].push_back(row);
  return DataReader::GetTableList(cache.shopGroups, static_cast<int>(type));
}

std::shared_ptr<MailTextData> DataManager::GetMailTextDataById(int id) { return TheCache().mailTexts.Row(id); }
std::shared_ptr<SoundData> DataManager::GetSoundDataById(int id) { return TheCache().sounds.Row(id); }

std::string DataManager::GetTextById(int id) {
  auto row = TheCache().texts.Row(id);
  return row ? row->Text() : std::string();
}

std::shared_ptr<LoadingTipsData> DataManager::GetLoadingTips() {
  Cache& cache = TheCache();
  cache.loadingTips.Loaded();
  return cache.loadingTips.Row(RandomTools::Range(1, kLoadingTipCount + 1));
}

std::string DataManager::GetLoadingTipById(int id) {
  auto row = TheCache().loadingTips.Row(id);
  return row ? row->TIPS : std::string();
}

std::shared_ptr<LoadingTipsData> DataManager::GetLoadingTipDataById(int id) { return TheCache().loadingTips.Row(id); }
std::shared_ptr<AnalyticsData> DataManager::GetAnalyticsDataById(int id) { return TheCache().analytics.Row(id); }
std::shared_ptr<DamageBoardTypeData> DataManager::GetDamageBoardTypeDataById(int id) {
  return TheCache().damageBoardTypes.Row(id);
}
