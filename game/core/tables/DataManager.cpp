/*
 * Keeps the configuration tables in one static Cache and answers the lookups from it. A getter
 * goes through Cached, which reads its table if it holds no rows and then finds the row or copies
 * out a list. InitData fills most tables ahead of time with Reload, so later getters find them
 * ready, but no getter depends on it having run. Rows are handed out as shared pointers to the
 * cached objects, so a change made through one, including a list it parses and keeps, is seen by
 * the other holders.
 */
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
// The sound table alone is keyed by this spelling; the other tables in the cache use kKeyColumn.
constexpr const char* kSoundKeyColumn = "Id";

/// One cached table: its file, its key column and its rows.
template <class K, class T>
struct Cached {
  const char* keyColumn = kKeyColumn;
  Table<K, T> rows;

  /// The rows, read first when there are none yet.
  Table<K, T>& Loaded() {
    // Having no rows is the sole mark of an unread table, so there is no separate flag to keep in
    // step. The first lookup pays for the file read and later ones go straight to the rows.
    if (rows.Empty()) Reload();
    return rows;
  }
  // Replaces the whole table. A caller that kept a row from before still owns it through its
  // shared pointer, but later lookups return the newly read object, so the two must not be
  // compared by address.
  void Reload() { rows = DataReader::LoadTable<K, T>(T::kTableName, keyColumn); }
  // Goes through Loaded, which is why a lookup by key also works before InitData has run.
  std::shared_ptr<T> Row(const K& key) { return DataReader::GetTableRow(Loaded(), key); }
  /// The row of a key that may well be absent, without the "No Data" line.
  std::shared_ptr<T> Optional(const K& key) { return Loaded().Find(key); }
};

struct Cache {
  bool initFlag = false;
  bool initDoneFlag = false;
  Cached<int, ItemData> mItemDataDict;
  Cached<int, MapData> mMapDataDict;
  Cached<int, SceneItemData> mSceneItemDataDict;
  Cached<int, EquipData> mEquipDataDict;
  Cached<int, MapBlockData> mMapBlockDataDict;
  Cached<std::string, ActionData> mActionDataDict;
  Cached<int, SkillData> mSkillDataDict;
  Cached<int, EffInfoData> mEffInfoDataDict;
  Cached<int, NpcData> mNpcDataDict;
  Cached<int, AIData> mAIDataDict;
  Cached<int, DropData> mDropDataDict;
  Cached<int, BuildingData> mBuildingDataDict;
  Cached<int, WeatherEffectData> mWeatherEffectDataDict;
  Cached<int, ChooseMapData> mChooseMapDataDict;
  Cached<int, WeatherData> mWeatherDataDict;
  Cached<int, UpgradeData> mUpgradeDataDic;
  Cached<int, ExpData> mExpDataDic;
  Cached<int, GameProcessData> mGameProcessDataDic;
  Cached<int, EventData> mEventDataDic;
  Cached<int, TaskInfoData> mTaskInfoDataDic;
  Cached<int, ShopData> mShopDataDic;
  Cached<int, MailTextData> mMailTextDataDic;
  // The braces set the key column and start with no rows. This relies on Cached being an
  // aggregate; giving it a constructor would mean changing this line too.
  Cached<int, SoundData> mSoundDataDic{kSoundKeyColumn, {}};
  Cached<int, TextData> mTextDataDic;
  Cached<int, LoadingTipsData> mLoadingTipsDataDic;
  Cached<int, AnalyticsData> mAnalyticsDataDic;
  Cached<int, DamageBoardTypeData> mDamageBoardTypeDataDict;
  // Shop rows grouped by their Type. The groups share the row objects of mShopDataDic rather than
  // copying them.
  std::map<int, std::vector<std::shared_ptr<ShopData>>> mShopDataListDic;
};

// The cache is built on the first call and lives until the program ends, so a getter called during
// static initialisation still finds it constructed.
Cache& TheCache() {
  static Cache cache;
  return cache;
}
}  // namespace

void DataManager::InitData(engine::Component* /*host*/) {
  Cache& cache = TheCache();
  // Nothing here clears this flag again, so a second call returns at once and keeps the rows
  // already handed out as the cached ones.
  if (cache.initFlag) return;
  cache.initDoneFlag = false;
  cache.initFlag = true;
  // The whole load runs inside this call, so nobody sees the flag set with the tables half read.
  cache.initDoneFlag = true;
  // Reload, not Loaded: a table that a getter filled earlier is read again and its rows are
  // replaced. The text, loading tip, analytics and damage board tables are left out of this list
  // and wait for their first getter. A new start-up table needs a line here as well as a field in
  // Cache.
  cache.mItemDataDict.Reload();
  cache.mMapDataDict.Reload();
  cache.mSceneItemDataDict.Reload();
  cache.mEquipDataDict.Reload();
  cache.mMapBlockDataDict.Reload();
  cache.mActionDataDict.Reload();
  cache.mSkillDataDict.Reload();
  cache.mEffInfoDataDict.Reload();
  cache.mNpcDataDict.Reload();
  cache.mAIDataDict.Reload();
  cache.mDropDataDict.Reload();
  cache.mBuildingDataDict.Reload();
  cache.mWeatherEffectDataDict.Reload();
  cache.mChooseMapDataDict.Reload();
  cache.mWeatherDataDict.Reload();
  cache.mUpgradeDataDic.Reload();
  cache.mExpDataDic.Reload();
  cache.mGameProcessDataDic.Reload();
  cache.mEventDataDic.Reload();
  cache.mTaskInfoDataDic.Reload();
  cache.mShopDataDic.Reload();
  cache.mMailTextDataDic.Reload();
  cache.mSoundDataDic.Reload();
  LocalizationManager::BundleLoadDictionary();
}

// Reports on InitData alone. Tables filled on demand by getters leave it false.
bool DataManager::DataInitFinishFlag() { return TheCache().initDoneFlag; }

std::shared_ptr<ItemData> DataManager::GetItemDataById(int id) { return TheCache().mItemDataDict.Row(id); }
std::shared_ptr<MapData> DataManager::GetMapDataById(int id) { return TheCache().mMapDataDict.Row(id); }
// Returns a reference into the cache, so a later Reload changes what the holder sees; the id list
// below is a separate copy and stays as it was.
const Table<int, MapData>& DataManager::GetMapDataDic() { return TheCache().mMapDataDict.Loaded(); }
std::vector<int> DataManager::GetMapDataIdList() { return TheCache().mMapDataDict.Loaded().Keys(); }
std::shared_ptr<SceneItemData> DataManager::GetSceneItemDataById(int id) {
  return TheCache().mSceneItemDataDict.Row(id);
}
std::vector<int> DataManager::GetSceneKeyList() { return TheCache().mSceneItemDataDict.Loaded().Keys(); }
std::shared_ptr<EquipData> DataManager::GetEquipDataById(int id) { return TheCache().mEquipDataDict.Row(id); }
std::shared_ptr<MapBlockData> DataManager::GetMapBlockDataById(int id) { return TheCache().mMapBlockDataDict.Row(id); }
std::shared_ptr<ActionData> DataManager::GetActionDataByName(const std::string& id) {
  return TheCache().mActionDataDict.Row(id);
}

// Uses Optional where GetActionDataByName uses Row: the same table and the same key, but a missing
// name is an expected answer and is not logged.
std::shared_ptr<ActionData> DataManager::FindActionDataByName(const std::string& id) {
  return TheCache().mActionDataDict.Optional(id);
}
std::shared_ptr<SkillData> DataManager::GetSkillDataById(int id) { return TheCache().mSkillDataDict.Row(id); }
std::shared_ptr<EffInfoData> DataManager::GetEffInfoDataById(int id) { return TheCache().mEffInfoDataDict.Row(id); }
std::shared_ptr<AIData> DataManager::GetAIDataById(int id) { return TheCache().mAIDataDict.Row(id); }
std::shared_ptr<NpcData> DataManager::GetNpcDataById(int id) { return TheCache().mNpcDataDict.Row(id); }
std::shared_ptr<DropData> DataManager::GetDropDataById(int id) { return TheCache().mDropDataDict.Row(id); }
std::shared_ptr<BuildingData> DataManager::GetBuildingDataById(int id) { return TheCache().mBuildingDataDict.Row(id); }
std::shared_ptr<WeatherEffectData> DataManager::GetWeatherEffectDataById(int id) {
  return TheCache().mWeatherEffectDataDict.Row(id);
}
// The enum's numeric value serves as the row id, so a weather with value 3 finds row 3.
// Renumbering WEATHER_TYPE would shift the rows it selects.
std::shared_ptr<WeatherEffectData> DataManager::GetWeatherEffectDataByType(WEATHER_TYPE type) {
  return GetWeatherEffectDataById(static_cast<int>(type));
}
std::shared_ptr<ChooseMapData> DataManager::GetChooseMapDataById(int id) {
  return TheCache().mChooseMapDataDict.Row(id);
}
// The vector is the caller's own and may be sorted or cut freely, but its elements are still the
// cached rows.
std::vector<std::shared_ptr<ChooseMapData>> DataManager::GetAllChooseMapData() {
  return TheCache().mChooseMapDataDict.Loaded().Rows();
}
std::vector<int> DataManager::GetAllChooseMapId() { return TheCache().mChooseMapDataDict.Loaded().Keys(); }
std::shared_ptr<WeatherData> DataManager::GetWeatherDataById(int id) { return TheCache().mWeatherDataDict.Row(id); }
std::vector<std::shared_ptr<WeatherData>> DataManager::GetAllWeatherData() {
  return TheCache().mWeatherDataDict.Loaded().Rows();
}
// The table's id column holds the level, so the level is used as the key without conversion.
std::shared_ptr<ExpData> DataManager::GetExpDataByLevel(int level) { return TheCache().mExpDataDic.Row(level); }
std::vector<std::shared_ptr<ExpData>> DataManager::GetAllExpData() { return TheCache().mExpDataDic.Loaded().Rows(); }
std::shared_ptr<GameProcessData> DataManager::GetGameProcessDataByID(int id) {
  return TheCache().mGameProcessDataDic.Row(id);
}
std::shared_ptr<UpgradeData> DataManager::GetUpgradeDataById(int id) { return TheCache().mUpgradeDataDic.Row(id); }
std::vector<int> DataManager::GetUpgradeIdList() { return TheCache().mUpgradeDataDic.Loaded().Keys(); }
std::vector<std::shared_ptr<UpgradeData>> DataManager::GetUpgradeDataList() {
  return TheCache().mUpgradeDataDic.Loaded().Rows();
}
std::shared_ptr<EventData> DataManager::GetEventDataById(int id) { return TheCache().mEventDataDic.Row(id); }
std::vector<std::shared_ptr<EventData>> DataManager::GetEventDataList() {
  return TheCache().mEventDataDic.Loaded().Rows();
}
std::shared_ptr<TaskInfoData> DataManager::GetTaskInfoDataById(int id) { return TheCache().mTaskInfoDataDic.Row(id); }
std::vector<std::shared_ptr<TaskInfoData>> DataManager::GetTaskInfoDataList() {
  return TheCache().mTaskInfoDataDic.Loaded().Rows();
}
std::shared_ptr<ShopData> DataManager::GetShopDataById(int id) { return TheCache().mShopDataDic.Row(id); }

const std::vector<std::shared_ptr<ShopData>>* DataManager::GetShopDataListByType(SHOP_TYPE type) {
  Cache& cache = TheCache();
  auto& shops = cache.mShopDataDic.Loaded();
  // The groups are built on the first request, in table order within each type. Rows of types 1, 2
  // and 1 give a group of two for type 1 and a group of one for type 2. With no shop rows the map
  // stays empty and the grouping is tried again on the next call.
  if (cache.mShopDataListDic.empty())
    for (auto& [id, row] : shops.Entries()) cache.mShopDataListDic[row->Type].push_back(row);
  // The result points at the group inside the cache, so the caller must not delete it and must
  // test it for null first.
  return DataReader::GetTableList(cache.mShopDataListDic, static_cast<int>(type));
}

std::shared_ptr<MailTextData> DataManager::GetMailTextDataById(int id) { return TheCache().mMailTextDataDic.Row(id); }
std::shared_ptr<SoundData> DataManager::GetSoundDataById(int id) { return TheCache().mSoundDataDic.Row(id); }

// The text table is not part of the start-up load, so the first call here reads it. The string is
// produced by the row's Text method, not taken from a field.
std::string DataManager::GetTextById(int id) {
  auto row = TheCache().mTextDataDic.Row(id);
  return row ? row->Text() : std::string();
}

std::shared_ptr<LoadingTipsData> DataManager::GetLoadingTips() {
  Cache& cache = TheCache();
  cache.mLoadingTipsDataDic.Loaded();
  // The upper bound is excluded, hence the + 1: Range(1, 21) draws 1 to 20. The draw ignores how
  // many rows exist, so the tip table needs ids 1 to 20 for each draw to find a row.
  return cache.mLoadingTipsDataDic.Row(RandomTools::Range(1, kLoadingTipCount + 1));
}

// Takes the text straight from the TIPS field, and turns a missing row into an empty string so
// that callers need no null test.
std::string DataManager::GetLoadingTipById(int id) {
  auto row = TheCache().mLoadingTipsDataDic.Row(id);
  return row ? row->TIPS : std::string();
}

std::shared_ptr<LoadingTipsData> DataManager::GetLoadingTipDataById(int id) {
  return TheCache().mLoadingTipsDataDic.Row(id);
}
std::shared_ptr<AnalyticsData> DataManager::GetAnalyticsDataById(int id) {
  return TheCache().mAnalyticsDataDic.Row(id);
}
// This table is also read on its first lookup rather than at start, so the first request for a
// style bears the cost of the load.
std::shared_ptr<DamageBoardTypeData> DataManager::GetDamageBoardTypeDataById(int id) {
  return TheCache().mDamageBoardTypeDataDict.Row(id);
}
