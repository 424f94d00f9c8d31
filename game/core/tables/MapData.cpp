/*
 * Turns the text cells of a map row into block lists, a start pose and placed objects, and
 * converts world positions to block indices. The public getters pass a column's text to one of
 * three parsers and keep the result in the row. Later calls return that kept value, so a text
 * column changed after its first use has no further effect. Block records are also resolved
 * through DataManager at that first request, and whatever it returned then is kept.
 */
#include "game/core/tables/MapData.h"

#include "engine/core/Log.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ListParse.h"
#include "game/core/util/NumberText.h"
#include "game/core/util/RandomTools.h"
#include "game/state/MapBlockGameData.h"

#include <cmath>

namespace {
constexpr float kTenthsPerMetre = 10.0f;
constexpr int kFullTurn = 360;  // a record without a yaw gets a whole degree from 0 to 359
constexpr size_t kTripleParts = 3;
}  // namespace

void MapData::Columns(TableColumns<MapData>& c) {
  c.Int("ID", &MapData::ID);
  c.Text("SceneName", &MapData::SceneName);
  c.Int("Snow", &MapData::Snow);
  c.Int("LightMapNum", &MapData::LightMapNum);
  c.Int("IsDirectLoad", &MapData::IsDirectLoad);
  c.Text("Name", &MapData::Name);
  c.Text("Desc", &MapData::Desc);
  c.Text("LoadingPic", &MapData::LoadingPic);
  c.Int("MinLevel", &MapData::MinLevel);
  c.Int("MapType", &MapData::MapType);
  c.Int("MapSizeX", &MapData::MapSizeX);
  c.Int("MapSizeY", &MapData::MapSizeY);
  c.Int("MiniMapSizeX", &MapData::MiniMapSizeX);
  c.Int("MiniMapSizeY", &MapData::MiniMapSizeY);
  c.Text("MiniMapPic", &MapData::MiniMapPic);
  c.Int("BlockNum", &MapData::BlockNum);
  c.Text("MapResource", &MapData::MapResource);
  c.Text("MapMonster", &MapData::MapMonster);
  c.Text("StartPos", &MapData::StartPos);
  c.Text("StartAngle", &MapData::StartAngle);
  c.Int("ThreatVal", &MapData::ThreatVal);
  c.Text("TargetPosItem", &MapData::TargetPosItem);
  c.Text("TargetPosMonster", &MapData::TargetPosMonster);
  c.Text("PosItem", &MapData::PosItem);
  c.Text("PosMonster", &MapData::PosMonster);
  c.Int("ColdValue", &MapData::ColdValue);
}

// Gives flash objects an empty angle list even when PosItem is empty. ParsePlaced replaces it when
// there is text to parse.
MapData::MapData() { mFlashPosItem.angles.emplace(); }

// A grid of no blocks would divide by zero; such a map counts as one block.
int MapData::BlockSizeX() const { return MapSizeX / (BlockNum > 0 ? BlockNum : 1); }
// Whole division drops the remainder: 1000 cells in 3 blocks gives blocks of 333.
int MapData::BlockSizeY() const { return MapSizeY / (BlockNum > 0 ? BlockNum : 1); }

int MapData::GetBlockX(float posX) const {
  int size = BlockSizeX();
  // The size is 0 when the map has no size or fewer cells than blocks, and dividing by it below
  // would fail.
  if (size == 0) return 0;
  // World x 0 is the middle of the map, so half the size shifts the cells to start at 0. With
  // MapSizeX 1000 and BlockNum 10, x 12.34 becomes cell 123, then 623, then block 6. Nothing is
  // clamped: x 60 gives 11, past the last block 9, so callers must check the range.
  return (static_cast<int>(std::trunc(posX * kTenthsPerMetre)) + MapSizeX / 2) / size;
}

int MapData::GetBlockY(float posY) const {
  int size = BlockSizeY();
  if (size == 0) return 0;
  return (static_cast<int>(std::trunc(posY * kTenthsPerMetre)) + MapSizeY / 2) / size;
}

void MapData::ParseBlocks(const std::string& text, const char* column, std::optional<BlockList>& out) {
  // A filled out means already parsed. It is set before the loop, so a cell with only bad records
  // gives an empty list and is not logged again.
  if (out || text.empty()) return;
  out.emplace();
  for (auto& record :
       ListParse::Records(text, ';', '_', kTripleParts, kTripleParts, engine::Str(kTableName, " ", ID, " ", column))) {
    auto block = std::make_shared<MapBlockGameData>();
    // The table counts blocks from 1, GetBlockX and GetBlockY from 0: "3_1_7" becomes X 2, Y 0
    // with block row 7.
    block->X = record[0] - 1;
    block->Y = record[1] - 1;
    block->BolckData = DataManager::GetMapBlockDataById(record[2]);
    out->push_back(std::move(block));
  }
}

const std::optional<MapData::BlockList>& MapData::ResourceBlockGameData() {
  ParseBlocks(MapResource, "MapResource", mResourceBlockGameData);
  return mResourceBlockGameData;
}

const std::optional<MapData::BlockList>& MapData::MonsterBlockGameData() {
  ParseBlocks(MapMonster, "MapMonster", mMonsterBlockGameData);
  return mMonsterBlockGameData;
}

// Reads three whole numbers parted by ';' and keeps the good ones even if another is bad:
// "100;x;50" gives (100, 0, 50) and one log line. Parts after the third are ignored, and empty
// text gives zeros without logging.
engine::Vec3 MapData::ParseTriple(const std::string& text, const char* column) const {
  // A part that is missing or no number reads as 0, as a bad cell does.
  engine::Vec3 result(0.0f);
  if (text.empty()) return result;
  auto parts = ListParse::Split(text, ';');
  bool good = parts.size() >= kTripleParts;
  for (size_t i = 0; i < kTripleParts && i < parts.size(); ++i) {
    int value = 0;
    if (NumberText::ParseInt(parts[i], value))
      result[static_cast<int>(i)] = static_cast<float>(value);
    else
      good = false;
  }
  if (!good) ListParse::LogBadEntry(engine::Str(kTableName, " ", ID, " ", column), text);
  return result;
}

engine::Vec3 MapData::PlayerPos() {
  // The cell is in tenths of a metre, so "15;0;-40" becomes (1.5, 0, -4). The angle below is in
  // degrees already and is not scaled.
  if (!mPlayerPos) mPlayerPos = ParseTriple(StartPos, "StartPos") / kTenthsPerMetre;
  return *mPlayerPos;
}

engine::Vec3 MapData::PlayerAngle() {
  if (!mPlayerAngle) mPlayerAngle = ParseTriple(StartAngle, "StartAngle");
  return *mPlayerAngle;
}

void MapData::ParsePlaced(const std::string& text, const char* column, bool withAngle, Placed& out) {
  // Only ids tells whether the group was parsed. The angles cannot, as the constructor fills them
  // for the flash objects.
  if (out.ids || text.empty()) return;
  out.ids.emplace();
  out.positions.emplace();
  if (withAngle) out.angles.emplace();
  // Only groups with angles accept a fourth part; elsewhere such a record is skipped whole.
  size_t maxParts = withAngle ? kTripleParts + 1 : kTripleParts;
  for (auto& record :
       ListParse::Records(text, ';', '_', kTripleParts, maxParts, engine::Str(kTableName, " ", ID, " ", column))) {
    out.ids->push_back(record[0]);
    // "1001_150_-40_90" puts id 1001 at (15, 0, -4) with yaw 90. The record holds no height, so y
    // is 0.
    out.positions->emplace_back(record[1] / kTenthsPerMetre, 0.0f, record[2] / kTenthsPerMetre);
    // Each record adds one entry to every list in use, so an index means the same object in all of
    // them.
    if (withAngle) out.angles->push_back(record.size() > kTripleParts ? record[3] : RandomTools::Range(0, kFullTurn));
  }
}

const MapData::Placed& MapData::TargetItems() {
  ParsePlaced(TargetPosItem, "TargetPosItem", true, mTargetPosItem);
  return mTargetPosItem;
}
const MapData::Placed& MapData::TargetMonsters() {
  ParsePlaced(TargetPosMonster, "TargetPosMonster", false, mTargetPosMonster);
  return mTargetPosMonster;
}
const MapData::Placed& MapData::FlashItems() {
  ParsePlaced(PosItem, "PosItem", true, mFlashPosItem);
  return mFlashPosItem;
}
const MapData::Placed& MapData::FlashMonsters() {
  ParsePlaced(PosMonster, "PosMonster", false, mFlashPosMonster);
  return mFlashPosMonster;
}

// Any of these getters parses its whole group first, so they can be called in any order.
const std::optional<std::vector<int>>& MapData::TargetPosItemIdList() { return TargetItems().ids; }
const std::optional<std::vector<engine::Vec3>>& MapData::TargetPosItemPosList() { return TargetItems().positions; }
const std::optional<std::vector<int>>& MapData::TargetPosItemAngleList() { return TargetItems().angles; }
const std::optional<std::vector<int>>& MapData::TargetPosMonsterIdList() { return TargetMonsters().ids; }
const std::optional<std::vector<engine::Vec3>>& MapData::TargetPosMonsterPosList() {
  return TargetMonsters().positions;
}
const std::optional<std::vector<int>>& MapData::FlashPosItemIdList() { return FlashItems().ids; }
const std::optional<std::vector<engine::Vec3>>& MapData::FlashPosItemPosList() { return FlashItems().positions; }
const std::optional<std::vector<int>>& MapData::FlashPosItemAngleList() { return FlashItems().angles; }
const std::optional<std::vector<int>>& MapData::FlashPosMonsterIdList() { return FlashMonsters().ids; }
const std::optional<std::vector<engine::Vec3>>& MapData::FlashPosMonsterPosList() { return FlashMonsters().positions; }
