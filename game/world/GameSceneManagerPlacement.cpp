// Where a play map's scene objects and NPCs stand: the table's fixed points on the first entry of a run, the save
// on later entries with the flash points added afresh, and the random things of the map's blocks.

#include "engine/physics/RaycastHit.h"
#include "engine/time/Random.h"
#include "game/characters/combat/ObjManager.h"
#include "game/core/GameEnums.h"
#include "game/core/records/NPCInitData.h"
#include "game/core/records/PlayerInitData.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapBlockData.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/MapBlockGameData.h"
#include "game/state/SceneItemGameData.h"
#include "game/world/GameSceneManager.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kFullTurn = 360;         // degrees
constexpr uint8_t kAllPosTypes = 255;  // a cell no type may take
constexpr float kCellsPerMetre = 10.0f;

bool IsBuildingOf(const SceneItemData& data, BUILDING_FUNCTION_TYPE function) {
  if (data.SceneItemType() != OBJ_TYPE::BUILDING) return false;
  auto building = DataManager::GetBuildingDataById(data.ID);
  return building && building->BuildingFunctionTypeE() == function;
}

/// The thing's point on the topmost collider of any layer, or false.
bool DropOntoGround(float x, float z, engine::RaycastHit& hit) {
  return SceneManager::GetSceneHitInfo(x, z, hit, SceneManager::kAllLayers);
}

/// A new scene object at a point on the ground, at full health and upright to the ground there.
std::shared_ptr<SceneItemGameData> NewItemAt(const std::shared_ptr<SceneItemData>& data, const engine::RaycastHit& hit,
                                             float yaw, bool needSave) {
  auto record = std::make_shared<SceneItemGameData>();
  record->Pos = hit.point;
  record->AnglesY = yaw;
  record->UpDir = hit.normal;
  record->SetItemData(data);
  record->SetHP(data->MaxHP);
  record->IsNeedSave = needSave;
  return record;
}

/// A random cell of a map block, in tenths of a metre from the map's corner; x is drawn first.
std::pair<int, int> RandomCellIn(const MapBlockGameData& block, int sizeX, int sizeY) {
  int cx = engine::Random::Range(block.X * sizeX, (block.X + 1) * sizeX);
  int cy = engine::Random::Range(block.Y * sizeY, (block.Y + 1) * sizeY);
  return {cx, cy};
}

/// The point over a grid cell on the resource layer's ground, or false when other ground (or none) is there.
bool DropOntoResourceGround(const MapData& map, int cx, int cy, engine::RaycastHit& hit) {
  // Whole metres: the division truncates toward the origin.
  int metresX = (cx - map.MapSizeX / 2) / 10;
  int metresZ = (cy - map.MapSizeY / 2) / 10;
  float x = static_cast<float>(metresX);
  float z = static_cast<float>(metresZ);
  return DropOntoGround(x, z, hit) && hit.layer == static_cast<int>(LAYER_DEFINE::RESOURCE);
}

/// Calls entry(block, id, count) for every entry of a map's random blocks, in the table's order.
template <class Entry>
void ForEachBlockEntry(const std::optional<MapData::BlockList>& blocks, Entry entry) {
  if (!blocks) return;
  for (const auto& block : *blocks) {
    if (!block || !block->BolckData) continue;
    const auto& ids = block->BolckData->BlockDataIdList();
    const auto& counts = block->BolckData->BlockDataNumList();
    if (!ids || !counts) continue;
    for (size_t t = 0; t < ids->size() && t < counts->size(); ++t) entry(*block, (*ids)[t], (*counts)[t]);
  }
}
}  // namespace

int GameSceneManager::BlockXOf(float x) const {
  if (!CurMapData) return 0;
  return std::clamp(CurMapData->GetBlockX(x), 0, std::max(CurMapData->BlockNum, 1) - 1);
}

int GameSceneManager::BlockYOf(float z) const {
  if (!CurMapData) return 0;
  return std::clamp(CurMapData->GetBlockY(z), 0, std::max(CurMapData->BlockNum, 1) - 1);
}

int GameSceneManager::CellXOf(float x) const {
  return static_cast<int>(std::trunc(x * kCellsPerMetre)) + (CurMapData ? CurMapData->MapSizeX / 2 : 0);
}

int GameSceneManager::CellYOf(float z) const {
  return static_cast<int>(std::trunc(z * kCellsPerMetre)) + (CurMapData ? CurMapData->MapSizeY / 2 : 0);
}

bool GameSceneManager::PassesDisappearRule(const SceneItemData& data, const SavedItems& otherHome) {
  if (!otherHome || !IsBuildingOf(data, BUILDING_FUNCTION_TYPE::DISAPPEAR)) return true;
  return std::any_of(otherHome->begin(), otherHome->end(),
                     [&](const auto& record) { return record->ItemData() && record->ItemData()->ID == data.ID; });
}

void GameSceneManager::ShareBuildingProgress(SceneItemGameData& record, const SavedItems& otherHome) {
  if (!otherHome || otherHome->empty() || !record.ItemData()) return;
  if (!IsBuildingOf(*record.ItemData(), BUILDING_FUNCTION_TYPE::NORMAL)) return;
  for (const auto& other : *otherHome) {
    if (!other->ItemData() || other->ItemData()->ID != record.ItemData()->ID) continue;
    if (other->HP() > record.HP()) record.SetHP(other->HP());
    return;
  }
}

// The record is held by a copy: it may come from the saved list, which placing can change.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void GameSceneManager::PlaceItem(std::shared_ptr<SceneItemGameData> record) {
  int cx = CellXOf(record->Pos.x);
  int cy = CellYOf(record->Pos.z);
  auto data = record->ItemData();
  ObjManager::Instance()->GetSceneItemObj(
      record, [this](engine::Object* obj, const std::shared_ptr<SceneItemGameData>& placed) {
        OnLoadSceneItemFinished(obj, placed);
      });
  SetResourcePos(cx, cy, *data);
}

void GameSceneManager::PlaceObjectList(const std::vector<int>& ids, const std::vector<engine::Vec3>& positions,
                                       const std::optional<std::vector<int>>& angles, const SavedItems& otherHome,
                                       bool needSave) {
  for (size_t i = 0; i < ids.size(); ++i) {
    auto data = DataManager::GetSceneItemDataById(ids[i]);
    if (!data || !PassesDisappearRule(*data, otherHome)) continue;
    const engine::Vec3& at = positions[i];
    engine::RaycastHit hit;
    if (!DropOntoGround(at.x, at.z, hit)) continue;
    float yaw = angles && i < angles->size() ? static_cast<float>((*angles)[i]) : 0.0f;
    auto record = NewItemAt(data, hit, yaw, needSave);
    ShareBuildingProgress(*record, otherHome);
    record->BlockX = BlockXOf(at.x);
    record->BlockY = BlockYOf(at.z);
    PlaceItem(record);
  }
}

void GameSceneManager::PlaceFixedObjects(const SavedItems& otherHome) {
  const auto& ids = CurMapData->TargetPosItemIdList();
  if (!ids) return;
  PlaceObjectList(*ids, *CurMapData->TargetPosItemPosList(), CurMapData->TargetPosItemAngleList(), otherHome, true);
  LocalDataSaveManager::SetSceneInfoData();
}

void GameSceneManager::PlaceSavedObjects(int mapId, const SavedItems& otherHome) {
  auto saved = LocalDataSaveManager::GetSceneItemData(mapId);
  if (!saved) return;
  for (auto& record : *saved) {
    if (!record->ItemData() || !PassesDisappearRule(*record->ItemData(), otherHome)) continue;
    engine::RaycastHit hit;
    if (!DropOntoGround(record->Pos.x, record->Pos.z, hit)) continue;
    // A harvested resource does not grow back.
    if (record->ItemData()->SceneItemType() == OBJ_TYPE::RESOURCE && record->HP() < 1) continue;
    record->Pos = hit.point;
    record->UpDir = hit.normal;
    record->BlockX = BlockXOf(record->Pos.x);
    record->BlockY = BlockYOf(record->Pos.z);
    ShareBuildingProgress(*record, otherHome);
    PlaceItem(record);
  }
}

void GameSceneManager::PlaceFlashObjects() {
  // Flash points come anew on every entry: no other home's buildings bear on them.
  const auto& ids = CurMapData->FlashPosItemIdList();
  if (!ids) return;
  PlaceObjectList(*ids, *CurMapData->FlashPosItemPosList(), CurMapData->FlashPosItemAngleList(), std::nullopt, false);
}

void GameSceneManager::PlaceRandomResources() {
  int sizeX = CurMapData->BlockSizeX();
  int sizeY = CurMapData->BlockSizeY();
  ForEachBlockEntry(CurMapData->ResourceBlockGameData(), [&](const MapBlockGameData& block, int id, int count) {
    auto data = DataManager::GetSceneItemDataById(id);
    if (!data) return;
    int tries = data->PosType != 0 ? kRandomResourceTries : kRandomResourceTriesFree;
    int placed = 0;
    int failures = 0;
    while (placed < count && failures <= tries) {
      auto [cx, cy] = RandomCellIn(block, sizeX, sizeY);
      bool inGrid = cx >= 0 && cy >= 0 && cx < static_cast<int>(mSceneItemPosData.size()) &&
                    cy < static_cast<int>(mSceneItemPosData[cx].size());
      if (!inGrid || (data->PosType != 0 && (mSceneItemPosData[cx][cy] & data->PosType) == data->PosType)) {
        ++failures;
        continue;
      }
      engine::RaycastHit hit;
      if (!DropOntoResourceGround(*CurMapData, cx, cy, hit)) {
        ++failures;
        continue;
      }
      auto record = NewItemAt(data, hit, static_cast<float>(engine::Random::Range(0, kFullTurn)), false);
      record->BlockX = block.X;
      record->BlockY = block.Y;
      ObjManager::Instance()->GetSceneItemObj(
          record, [this](engine::Object* obj, const std::shared_ptr<SceneItemGameData>& made) {
            OnLoadSceneItemFinished(obj, made);
          });
      SetResourcePos(cx, cy, *data);
      ++placed;
    }
  });
}

void GameSceneManager::SetResourcePos(int x, int y, const SceneItemData& data) {
  if (data.PosType == 0 || data.SameTypeRadius < 1) return;
  int sizeX = static_cast<int>(mSceneItemPosData.size());
  auto mark = [&](int cx, int cy, uint8_t value) {
    if (cx < 0 || cy < 0 || cx >= sizeX || cy >= static_cast<int>(mSceneItemPosData[cx].size())) return;
    mSceneItemPosData[cx][cy] |= value;
  };
  for (int i = 0; i < data.SameTypeRadius; ++i) {
    for (int j = 0; j < data.SameTypeRadius - i; ++j) {
      uint8_t value = i + j < data.AllTypeRadius ? kAllPosTypes : data.PosType;
      // A decreasing index never writes cell 0 of its axis; the bounds check keeps every write in the grid.
      bool down = x - i >= 1;
      bool left = y - j >= 1;
      mark(x + i, y + j, value);
      if (left) mark(x + i, y - j, value);
      if (down) mark(x - i, y + j, value);
      if (down && left) mark(x - i, y - j, value);
    }
  }
}

// ---------------------------------------------------------------- NPCs

namespace {
void RequestNpc(GameSceneManager& manager, const NPCInitData& record) {
  // A model from the asset queue may arrive after this map's manager has gone.
  std::weak_ptr<SceneManager> weak = manager.weak_from_this();
  ObjManager::Instance()->GetNPC(std::make_shared<NPCInitData>(record),
                                 [weak](engine::Object* obj, const std::shared_ptr<NPCInitData>& data) {
                                   auto self = std::static_pointer_cast<GameSceneManager>(weak.lock());
                                   if (self && data) self->OnGetNPC(obj, *data);
                                 });
}

/// The NPC of a table entry at a point on the ground, at its full health.
NPCInitData NpcAt(int npcDataId, const engine::Vec3& point, bool needSave) {
  auto npc = DataManager::GetNpcDataById(npcDataId);
  NPCInitData record;
  record.Pos = point;
  record.NpcDataId = npcDataId;
  record.Hp = npc ? npc->Hp : 0;
  record.IsNeedSave = needSave;
  return record;
}

/// Asks for the NPCs of a table list at their points; a point over no ground gets none.
void PlaceNpcList(GameSceneManager& manager, const std::vector<int>& ids, const std::vector<engine::Vec3>& positions,
                  bool needSave) {
  for (size_t i = 0; i < ids.size(); ++i) {
    engine::RaycastHit hit;
    if (!DropOntoGround(positions[i].x, positions[i].z, hit)) continue;
    RequestNpc(manager, NpcAt(ids[i], hit.point, needSave));
  }
}
}  // namespace

void GameSceneManager::PlaceFixedNpcs() {
  const auto& ids = CurMapData->TargetPosMonsterIdList();
  if (!ids) return;
  PlaceNpcList(*this, *ids, *CurMapData->TargetPosMonsterPosList(), true);
  LocalDataSaveManager::SetSceneNpcData();
}

void GameSceneManager::PlaceSavedNpcs(int mapId) {
  auto saved = LocalDataSaveManager::GetSceneNpcData(mapId);
  if (!saved) return;
  for (NPCInitData record : *saved) {
    engine::RaycastHit hit;
    if (!DropOntoGround(record.Pos.x, record.Pos.z, hit)) continue;
    record.Pos = hit.point;
    RequestNpc(*this, record);
  }
}

void GameSceneManager::PlaceFlashNpcs() {
  const auto& ids = CurMapData->FlashPosMonsterIdList();
  if (!ids) return;
  PlaceNpcList(*this, *ids, *CurMapData->FlashPosMonsterPosList(), false);
}

void GameSceneManager::PlaceRandomNpcs() {
  int sizeX = CurMapData->BlockSizeX();
  int sizeY = CurMapData->BlockSizeY();
  ForEachBlockEntry(CurMapData->MonsterBlockGameData(), [&](const MapBlockGameData& block, int id, int count) {
    int placed = 0;
    int failures = 0;
    while (placed < count && failures <= kRandomNpcTries) {
      auto [cx, cy] = RandomCellIn(block, sizeX, sizeY);
      engine::RaycastHit hit;
      if (!DropOntoResourceGround(*CurMapData, cx, cy, hit)) {
        ++failures;
        continue;
      }
      RequestNpc(*this, NpcAt(id, hit.point, false));
      ++placed;
    }
  });
}
