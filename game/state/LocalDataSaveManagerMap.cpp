// The save store's records of places: the objects, NPCs and entry counts of the play maps, and the travel state,
// visited nodes and node states of the world map.

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EventData.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/core/util/TimeTools.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ChooseMapGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerLocationData.h"
#include "game/state/SaveRecords.h"
#include "game/state/SceneItemGameData.h"
#include "game/world/SceneItemObj.h"
#include "game/world/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace {
using R = SaveRecords;

constexpr int kOpenedBoxHp = 200;  // a box at these hit points has been opened
// Record fields are whole numbers, so positions are written as tenths of a metre and divided by
// this again on loading.
constexpr float kTenths = 10.0f;
constexpr int kFullTurn = 360;  // degrees
constexpr int kLocationFields = 8;
constexpr int kNodeFields = 6;
constexpr int kWeatherKinds = static_cast<int>(WEATHER_TYPE::COUNT);

// Null while there is no game object, so callers test the result before touching the scene.
std::shared_ptr<SceneManager> CurManager() {
  GameManager* game = GameManager::Instance();
  return game ? game->CurSceneManager() : nullptr;
}

// Floors rather than truncates, so negative coordinates round in the same direction as positive
// ones: 1.27 becomes 12 and -1.27 becomes -13, which load back as 1.2 and -1.3.
int Tenths(float metres) { return static_cast<int>(std::floor(metres * kTenths)); }

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Puts the current and the target node both on the starting node and drops the event list in
// memory. The stored records are not touched until the next SetPlayerLocationData.
void DefaultLocation(PlayerLocationData& location) {
  location.SetCurChooseMapId(GameDefine::NewUserChooseMapId);
  location.SetTargetChooseMapId(GameDefine::NewUserChooseMapId);
  location.MovingStartTime = 0;
  location.LastEnterChooseMapId = GameDefine::NewUserChooseMapId;
  location.SetEventIndex(0);
  location.EventDataList().clear();
  location.SetEventProgressIndex(0);
  location.LastBonusMapShowTime = 0;
}
}  // namespace

// ---------------------------------------------------------------- play maps

std::string LocalDataSaveManager::GetCurSceneItemStr() {
  // Records are joined with ';' and fields with '_', in the order id, hit points, x, y, z, angle.
  // Item 12 with 50 hit points at (1.25, 0, -3.45), turned 90.7 degrees, becomes
  // 12_50_12_0_-35_90. GetSceneItemData reads the fields by position, so both must change
  // together.
  auto manager = CurManager();
  std::string text;
  if (!manager) return text;
  for (auto& ref : manager->CurSceneItemObjList) {
    SceneItemObj* obj = ref.Get();
    if (!obj || !obj->CurData() || !obj->CurData()->IsNeedSave || !obj->CurData()->ItemData()) continue;
    SceneItemGameData& data = *obj->CurData();
    // An opened box is left out of the text, so it is not among the items GetSceneItemData returns
    // for this map.
    if (data.ItemData()->SceneItemType() == OBJ_TYPE::BUILDING) {
      auto& building = data.GetBuildingData();
      if (building && building->BuildingFunctionTypeE() == BUILDING_FUNCTION_TYPE::BOX && data.HP() >= kOpenedBoxHp)
        continue;
    }
    // The separator goes in front of every record but the first, so skipped objects leave no empty
    // records behind.
    if (!text.empty()) text += ';';
    text += std::to_string(data.ItemData()->ID) + "_" + std::to_string(data.HP()) + "_" +
            std::to_string(Tenths(data.Pos.x)) + "_" + std::to_string(Tenths(data.Pos.y)) + "_" +
            std::to_string(Tenths(data.Pos.z)) + "_" + std::to_string(static_cast<int>(data.AnglesY));
  }
  return text;
}

// Four fields per NPC: id, hit points, x and z. Height and heading are not kept; GetSceneNpcData
// supplies both.
std::string LocalDataSaveManager::GetCurSceneNpcStr() {
  auto manager = CurManager();
  std::string text;
  if (!manager) return text;
  for (auto& ref : manager->CurSceneNpcList) {
    auto* npc = dynamic_cast<NPCCtl*>(ref.Get());
    if (!npc || npc->ObjType() != OBJ_TYPE::NPC || !npc->IsNeedSave || !npc->CurNpcData) continue;
    // An NPC without attributes counts as having no hit points and is skipped like a dead one.
    int hp = npc->GetAttributeGameData() ? npc->GetAttributeGameData()->CurHp() : 0;
    if (hp <= 0) continue;
    if (!text.empty()) text += ';';
    // Saved where it was born, not where it stands.
    text += std::to_string(npc->CurNpcData->ID) + "_" + std::to_string(hp) + "_" +
            std::to_string(Tenths(npc->BornPos.x)) + "_" + std::to_string(Tenths(npc->BornPos.z));
  }
  return text;
}

void LocalDataSaveManager::SetSceneItemData() {
  auto manager = CurManager();
  if (!manager || !manager->CurMapData) return;
  R::SetString("SceneItemData_" + std::to_string(manager->CurMapData->ID), GetCurSceneItemStr());
}

void LocalDataSaveManager::SetSceneNpcData() {
  auto manager = CurManager();
  if (!manager || !manager->CurMapData) return;
  // With every NPC dead the record of the entry stays, and they come back next time.
  std::string text = GetCurSceneNpcStr();
  if (!text.empty()) R::SetString("SceneNpcData_" + std::to_string(manager->CurMapData->ID), text);
}

void LocalDataSaveManager::SetSceneInfoData() {
  SetSceneItemData();
  SetSceneNpcData();
}

void LocalDataSaveManager::SetSceneEnterCount() {
  auto manager = CurManager();
  if (!manager || !manager->CurMapData) return;
  R::SetInt("SceneEnterCount_" + std::to_string(manager->CurMapData->ID), manager->SceneEnterCount);
}

// No record gives nullopt, while a record whose rows are all unknown gives an empty list, so
// callers can tell the two apart.
std::optional<std::vector<std::shared_ptr<SceneItemGameData>>> LocalDataSaveManager::GetSceneItemData(int mapId) {
  std::string key = "SceneItemData_" + std::to_string(mapId);
  std::string text = R::GetString(key);
  if (text.empty()) return std::nullopt;
  std::vector<std::shared_ptr<SceneItemGameData>> list;
  // The 6 has to match the number of fields GetCurSceneItemStr writes.
  for (auto& f : R::Records(key, text, 6)) {
    // An id that is no longer in the table costs only its own record; the rest of the map still
    // loads.
    auto row = DataManager::GetSceneItemDataById(R::Int(f[0]));
    if (!row) {
      R::LogBad(key, std::to_string(f[0]));
      continue;
    }
    auto data = std::make_shared<SceneItemGameData>();
    data->SetItemData(row);
    data->SetHP(R::Int(f[1]));
    data->Pos = {f[2] / kTenths, f[3] / kTenths, f[4] / kTenths};
    data->AnglesY = static_cast<float>(f[5]);
    // GetCurSceneItemStr skips objects without this flag, so a restored item would vanish from the
    // record at the next save if it were not set.
    data->IsNeedSave = true;
    list.push_back(std::move(data));
  }
  return list;
}

std::optional<std::vector<NPCInitData>> LocalDataSaveManager::GetSceneNpcData(int mapId) {
  std::string key = "SceneNpcData_" + std::to_string(mapId);
  std::string text = R::GetString(key);
  if (text.empty()) return std::nullopt;
  std::vector<NPCInitData> list;
  for (auto& f : R::Records(key, text, 4)) {
    if (!DataManager::GetNpcDataById(R::Int(f[0]))) {
      R::LogBad(key, std::to_string(f[0]));
      continue;
    }
    NPCInitData npc;
    npc.NpcDataId = R::Int(f[0]);
    npc.Hp = R::Int(f[1]);
    // The record has no height, so the NPC is placed at 0.
    npc.Pos = {f[2] / kTenths, 0.0f, f[3] / kTenths};
    // The heading is not saved either; each load draws a new one in whole degrees around the
    // vertical axis.
    npc.Angle = {0.0f, static_cast<float>(engine::Random::Range(0, kFullTurn)), 0.0f};
    // Keeps the restored NPC eligible for GetCurSceneNpcStr, which passes over those without the
    // flag.
    npc.IsNeedSave = true;
    list.push_back(npc);
  }
  return list;
}

int LocalDataSaveManager::GetSceneEnterCount(int mapId) {
  // A map without a record counts as never entered, and a negative stored count is raised to 0.
  return std::max(0, R::GetInt("SceneEnterCount_" + std::to_string(mapId), 0));
}

// ---------------------------------------------------------------- world map

void LocalDataSaveManager::SetPlayerLocationData() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  PlayerLocationData& location = game->PlayerData().LocationData();
  auto& events = location.EventDataList();
  // The ids are listed only while an event is still to come. With three events and index 3 all are
  // done, and an empty list is stored.
  std::vector<int> ids;
  if (location.EventIndex() < static_cast<int>(events.size()))
    for (auto& event : events) ids.push_back(event->ID);
  R::SetString("EventList", R::JoinIds(ids));
  // The eight fields must stay in this order and number, because GetPlayerLocationData reads them
  // by position and checks for kLocationFields.
  R::SetString("Location",
               std::to_string(location.CurChooseMapId()) + "_" + std::to_string(location.TargetChooseMapId()) + "_" +
                   std::to_string(location.MovingStartTime) + "_" + std::to_string(location.IsRun ? 1 : 0) + "_" +
                   std::to_string(location.LastEnterChooseMapId) + "_" + std::to_string(location.EventIndex()) + "_" +
                   std::to_string(location.EventProgressIndex()) + "_" + std::to_string(location.LastBonusMapShowTime));
}

void LocalDataSaveManager::GetPlayerLocationData() {
  if (!GameManager::Instance()) return;
  PlayerLocationData& location = GameManager::Instance()->PlayerData().LocationData();
  std::string text = R::GetString("Location");
  // Called ahead of the early returns, so it also happens when the defaults are used.
  location.RenewTripTimes();
  if (text.empty()) {
    DefaultLocation(location);
    return;
  }
  auto records = R::Records("Location", text, kLocationFields);
  auto known = [](int64_t id) { return DataManager::GetChooseMapDataById(R::Int(id)) != nullptr; };
  // Exactly one record is accepted, and both the current and the target node must exist in the
  // table. Otherwise the whole record is dropped for the defaults, since half a trip could not be
  // continued.
  if (records.size() != 1 || !known(records[0][0]) || !known(records[0][1])) {
    R::LogBad("Location", text);
    DefaultLocation(location);
    return;
  }
  auto& f = records[0];
  location.SetCurChooseMapId(R::Int(f[0]));
  location.SetTargetChooseMapId(R::Int(f[1]));
  location.MovingStartTime = f[2];
  location.IsRun = f[3] == 1;
  location.LastEnterChooseMapId = R::Int(f[4]);
  // Only the lower bound can be applied here; the upper one needs the event list, which is loaded
  // further down.
  location.SetEventIndex(R::Int(std::max<int64_t>(0, f[5])));
  location.SetEventProgressIndex(R::Int(f[6]));
  // An entry count, like the game's own: a negative one would overflow the wait for the next bonus place.
  location.LastBonusMapShowTime = R::Int(std::max<int64_t>(0, f[7]));
  // The time the game was closed counts toward the trip.
  location.MovingStartVireoTimeTick = TimeTools::GetCurSystemTimeTicks();
  location.MovingStartVireoTime = static_cast<float>(engine::Time::RealTimeSinceStartup());
  std::string events = R::GetString("EventList");
  if (!events.empty()) {
    auto& list = location.EventDataList();
    // Cleared first, so that loading again replaces the events instead of appending to them.
    list.clear();
    for (int id : R::Ids("EventList", events)) {
      if (auto event = DataManager::GetEventDataById(id))
        list.push_back(event);
      else
        R::LogBad("EventList", std::to_string(id));
    }
  }
  // Unknown events may have shortened the list, so the index is cut to its size. Index 5 with
  // three events becomes 3, which means that none is left.
  location.SetEventIndex(std::min(location.EventIndex(), static_cast<int>(location.EventDataList().size())));
}

void LocalDataSaveManager::SetArrivedMap() {
  GameManager* game = GameManager::Instance();
  if (game) R::SetString("ArrivedMapId", R::JoinIds(game->PlayerData().ArrivedChooseMapIdList()));
}

// Load the location first: SetArrivedChooseMapIdList compares ONCE nodes with the current node
// when it works out what is shown. Without a record the list starts with the starting node alone.
void LocalDataSaveManager::GetArrivedMapList() {
  if (!GameManager::Instance()) return;
  std::vector<int> list;
  for (int id : R::Ids("ArrivedMapId", R::GetString("ArrivedMapId", std::to_string(GameDefine::NewUserChooseMapId)))) {
    // Unknown ids and repeats are logged and dropped, so each visited node is listed once.
    if (!DataManager::GetChooseMapDataById(id) || Contains(list, id)) {
      R::LogBad("ArrivedMapId", std::to_string(id));
      continue;
    }
    list.push_back(id);
  }
  if (list.empty()) list.push_back(GameDefine::NewUserChooseMapId);  // the starting node is always visited
  GameManager::Instance()->PlayerData().SetArrivedChooseMapIdList(std::move(list));
}

void LocalDataSaveManager::SaveChooseMapGameDataList() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  auto& nodes = game->PlayerData().CurMapGameDataList();
  // An empty list leaves the stored record alone, so a save made before GetShowMapGameDataList has
  // filled the nodes does not erase them.
  if (nodes.empty()) return;
  std::string text;
  for (auto& node : nodes) {
    if (!node->ChooseMapData) continue;
    if (!text.empty()) text += ';';
    // Field order is id, start time, duration, weather, locked, new. A node 5 started at 1000 for
    // 600 with weather 0, unlocked and new, is written as 5_1000_600_0_0_1.
    text += std::to_string(node->ChooseMapData->ID) + "_" + std::to_string(node->StartTime) + "_" +
            std::to_string(node->Duration) + "_" + std::to_string(static_cast<int>(node->CurWeatherType())) + "_" +
            std::to_string(node->IsLock() ? 1 : 0) + "_" + std::to_string(node->IsNew() ? 1 : 0);
  }
  R::SetString("ChooseMapGameData", text);
}

// Builds the node list in two ways: without a record each known id gets a fresh node; with one,
// stored nodes keep their times, weather and lock, and only missing ids get fresh nodes. idList is
// also an output, as a bonus node may be appended to it.
void LocalDataSaveManager::GetShowMapGameDataList(std::vector<int>& idList) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  PlayerDataManager& player = game->PlayerData();
  PlayerLocationData& location = player.LocationData();
  int64_t now = TimeTools::GetCurSystemTimeTicks();
  auto& visited = player.ArrivedChooseMapIdList();

  // The distance is counted in CurGameProcess, not in time. If the interval were 5 and the last
  // bonus came at 12, the draw would start at 17. A failed draw leaves the mark unchanged, so the
  // next call draws again.
  if (!game->IsNeedDownloadRes() &&
      game->CurGameProcess - location.LastBonusMapShowTime >= GameDefine::BonusMapInterval &&
      engine::Random::Range(0, 100) < GameDefine::BonusMapRate) {
    auto& bonus = GameDefine::BonusChooseMapId;
    idList.push_back(bonus[engine::Random::Range(0, static_cast<int>(bonus.size()))]);
    location.LastBonusMapShowTime = game->CurGameProcess;
  }

  auto isLockKind = [](const ChooseMapData& row) {
    return row.MapTypeE() == CHOOSE_MAP_TYPE::ITEM_LOCK || row.MapTypeE() == CHOOSE_MAP_TYPE::TIME_LOCK;
  };
  // A fresh node starts now with the full duration and generated weather, and is new unless it has
  // been visited.
  auto makeNew = [&](const std::shared_ptr<ChooseMapData>& row, bool lock) {
    auto node =
        std::make_shared<ChooseMapGameData>(row, now, static_cast<int>(GameDefine::ChooseMapRunMaxTime),
                                            ChooseMapGameData::GenerateMapWeather(WEATHER_TYPE::INVALIDE), lock);
    node->SetIsNew(!Contains(visited, row->ID));
    return node;
  };

  std::vector<std::shared_ptr<ChooseMapGameData>> nodes;
  std::string text = R::GetString("ChooseMapGameData");
  if (text.empty()) {
    // Item-locked and time-locked nodes start locked here, except in a debug build, where they
    // start open.
    for (int id : idList)
      if (auto row = DataManager::GetChooseMapDataById(id))
        nodes.push_back(makeNew(row, isLockKind(*row) && !game->IsDebugBuild()));
  } else {
    for (auto& f : R::Records("ChooseMapGameData", text, kNodeFields)) {
      int id = R::Int(f[0]);
      auto row = DataManager::GetChooseMapDataById(id);
      // The first record of an id wins; later ones are logged and skipped.
      bool duplicate = std::any_of(nodes.begin(), nodes.end(), [&](auto& n) { return n->ChooseMapData->ID == id; });
      if (!row || duplicate) {
        R::LogBad("ChooseMapGameData", std::to_string(id));
        continue;
      }
      // A bonus node the player stands on or travels to must survive its own expiry, because the
      // location still refers to it.
      bool onTrip = id == location.CurChooseMapId() || id == location.TargetChooseMapId();
      // Any other bonus node goes once its time is up or it has been visited. Started at 1000 for
      // 600, it stays through 1599 and is dropped at 1600.
      if (row->MapTypeE() == CHOOSE_MAP_TYPE::BONUS && !onTrip && (now - f[1] >= f[2] || Contains(visited, id)))
        continue;
      // A ONCE node stays only while the caller still lists it.
      if (row->MapTypeE() == CHOOSE_MAP_TYPE::ONCE && !Contains(idList, id)) continue;
      int weather = R::Int(f[3]);
      // The duration is clamped before it is narrowed to int, so a huge stored value cannot wrap
      // to a negative one. A weather number outside the enum falls back to SUN before any cast.
      auto node = std::make_shared<ChooseMapGameData>(
          row, f[1], static_cast<int>(std::clamp<int64_t>(f[2], 0, INT32_MAX)),
          weather >= 0 && weather < kWeatherKinds ? static_cast<WEATHER_TYPE>(weather) : WEATHER_TYPE::SUN, f[4] == 1);
      // The visited list overrules the stored flag, so a visited node is never shown as new.
      node->SetIsNew(f[5] == 1 && !Contains(visited, id));
      nodes.push_back(node);
    }
    for (int id : idList) {
      auto row = DataManager::GetChooseMapDataById(id);
      if (!row || std::any_of(nodes.begin(), nodes.end(), [&](auto& n) { return n->ChooseMapData->ID == id; }))
        continue;
      // Tested anew for each id, so a bonus node added earlier in this loop also blocks the next
      // one.
      bool bonusShown = std::any_of(nodes.begin(), nodes.end(),
                                    [](auto& n) { return n->ChooseMapData->MapTypeE() == CHOOSE_MAP_TYPE::BONUS; });
      if (row->MapTypeE() == CHOOSE_MAP_TYPE::BONUS && bonusShown) continue;
      nodes.push_back(makeNew(row, isLockKind(*row)));
    }
  }
  player.SetCurMapGameDataList(std::move(nodes));
  // Stores the bonus mark that may have moved above. The nodes themselves are written by
  // SaveChooseMapGameDataList, not here.
  SetPlayerLocationData();
}
