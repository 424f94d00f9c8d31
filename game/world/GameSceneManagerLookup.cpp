// A play map's lookups: the nearest thing to act on, the nearest or first object of a kind, and the NPCs in a
// sector or a range. Objects are searched in the block of the point and its neighbours on the nearer sides.

#include "engine/object/Object.h"
#include "game/characters/AreaCheckTool.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/BlockItemObjData.h"
#include "game/state/SceneItemGameData.h"
#include "game/world/GameSceneManager.h"
#include "game/world/SceneItemObj.h"

namespace {
// Squared metres, height included. Limits must be squared before comparing: 3 m is 9, and
// MIN_CHECK_DIS is already 64 for 8 m.
float DistanceSquared(const engine::Vec3& a, const engine::Vec3& b) {
  engine::Vec3 d = a - b;
  return glm::dot(d, d);
}

// An object without a record or a table row matches no kind.
bool IsOfKind(const SceneItemObj& obj, int type, int functionType) {
  if (!obj.CurData() || !obj.CurData()->ItemData()) return false;
  return obj.CurData()->ItemData()->ItemType == type && obj.CurData()->ItemData()->FunctionType == functionType;
}
}  // namespace

// Returns the point's own block first, then the neighbours on the sides it leans towards: four
// cells inside the map, two at an edge, one in a corner. From a point on the map this covers at
// least half a block in every direction, so the full 8 m reach needs blocks of 16 m or more.
std::vector<std::pair<int, int>> GameSceneManager::CandidateBlocks(const engine::Vec3& pos) const {
  std::vector<std::pair<int, int>> cells;
  if (!CurMapData || mCurSceneBlockItemData.empty()) return cells;
  const MapData& row = *CurMapData;
  int blocks = static_cast<int>(mCurSceneBlockItemData.size());
  int bx = BlockXOf(pos.x);
  int by = BlockYOf(pos.z);
  // the block's centre in whole tenths of a metre
  int centreX = bx * row.BlockSizeX() - row.MapSizeX / 2 + row.BlockSizeX() / 2;
  // Example for either axis: with a map size of 2000, a block size of 500 and block 1, the centre
  // is 500 - 1000 + 250 = -250, or -25 m. A point at -30 m then looks to block 0, one at -20 m to
  // block 2.
  int centreZ = by * row.BlockSizeY() - row.MapSizeY / 2 + row.BlockSizeY() / 2;
  float cx = static_cast<float>(centreX) / 10.0f;
  float cz = static_cast<float>(centreZ) / 10.0f;
  int nx = pos.x < cx ? bx - 1 : bx + 1;
  int ny = pos.z < cz ? by - 1 : by + 1;
  bool nxIn = nx >= 0 && nx < blocks;
  bool nyIn = ny >= 0 && ny < blocks;
  cells.emplace_back(bx, by);
  if (nxIn) {
    cells.emplace_back(nx, by);
    // The diagonal block is added only when both side neighbours exist.
    if (nyIn) {
      cells.emplace_back(nx, ny);
      cells.emplace_back(bx, ny);
    }
  } else if (nyIn) {
    cells.emplace_back(bx, ny);
  }
  return cells;
}

engine::Ref<Obj> GameSceneManager::GetNearestItemObj(const engine::Vec3& pos) {
  // The first living NPC in list order within 3 m wins outright, even if another NPC or an object
  // is closer.
  for (const auto& npc : CurSceneNpcList) {
    if (!npc || npc->IsDie) continue;
    if (DistanceSquared(npc->Position(), pos) < kNpcPreSelectDistance * kNpcPreSelectDistance) return npc;
  }
  SceneItemObj* best = nullptr;
  // Starting at the limit makes it the cut-off as well: an object exactly 8 m away is not picked.
  float bestDistance = MIN_CHECK_DIS;
  for (auto [x, y] : CandidateBlocks(pos)) {
    const auto& cell = mCurSceneBlockItemData[x][y];
    if (!cell) continue;
    for (const auto& obj : cell->ItemList) {
      if (!obj) continue;
      float distance = DistanceSquared(obj->Position(), pos);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = obj.Get();
      }
    }
  }
  return best;
}

// Has no distance limit of its own, but sees only the candidate blocks; a matching object further
// off gives an empty result.
engine::Ref<Obj> GameSceneManager::GetNearestItemObjByType(const engine::Vec3& pos, int type, int functionType) {
  SceneItemObj* best = nullptr;
  float bestDistance = 0.0f;
  for (auto [x, y] : CandidateBlocks(pos)) {
    const auto& cell = mCurSceneBlockItemData[x][y];
    if (!cell) continue;
    for (const auto& obj : cell->ItemList) {
      if (!obj || !IsOfKind(*obj, type, functionType)) continue;
      float distance = DistanceSquared(obj->Position(), pos);
      // The first match is taken at any distance, since the starting 0 is no real measurement.
      if (!best || distance < bestDistance) {
        bestDistance = distance;
        best = obj.Get();
      }
    }
  }
  return best;
}

// Walks the whole grid and returns the first match in cell order, which need not be near anything.
engine::Ref<Obj> GameSceneManager::GetTargetItemObjByType(int type, int functionType) {
  for (const auto& column : mCurSceneBlockItemData) {
    for (const auto& cell : column) {
      if (!cell) continue;
      for (const auto& obj : cell->ItemList)
        if (obj && IsOfKind(*obj, type, functionType)) return obj;
    }
  }
  return nullptr;
}

SceneManager::NpcList GameSceneManager::GetNpcInSector(const engine::Object& source, float angle, float dis) {
  // CheckInSector takes the distance before the angle, the reverse of this method's own
  // parameters.
  NpcList found;
  for (const auto& npc : CurSceneNpcList)
    if (npc && !npc->IsDie && AreaCheckTool::CheckInSector(npc->Position(), source, dis, angle)) found.push_back(npc);
  return found;
}

// The border is excluded: with a range of 5 m, an NPC at exactly 5 m compares 25 with 25 and is
// left out.
SceneManager::NpcList GameSceneManager::GetNpcInRange(const engine::Vec3& center, float dis) {
  NpcList found;
  for (const auto& npc : CurSceneNpcList)
    if (npc && !npc->IsDie && DistanceSquared(npc->Position(), center) < dis * dis) found.push_back(npc);
  return found;
}
