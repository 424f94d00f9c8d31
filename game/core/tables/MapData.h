#pragma once
// A row of table MapData: one map, with its scene, type, size and block grid, the blocks that scatter resources and
// NPCs, the player's start and the objects and NPCs placed at fixed points. Positions in the text columns are whole
// tenths of a metre; the getters parse each group once and keep it, so a yaw drawn for a record stays for the run.

#include "engine/math/Math.h"
#include "game/core/GameEnums.h"
#include "game/core/tables/TableColumns.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MapBlockGameData;

class MapData {
 public:
  static constexpr const char* kTableName = "MapData";
  static void Columns(TableColumns<MapData>& columns);

  MapData();

  int ID = -1;
  std::string SceneName;
  int Snow = 0;
  int LightMapNum = 1;
  int IsDirectLoad = 0;  // 0: the scene comes from a downloaded bundle
  std::string Name;
  std::string Desc;
  std::string LoadingPic;  // written by the map-information window
  int MinLevel = 0;
  int MapType = 0;                 // MAP_TYPE
  int MapSizeX = 0, MapSizeY = 0;  // cells of 0.1 m along world x and z
  int MiniMapSizeX = 0, MiniMapSizeY = 0;
  std::string MiniMapPic;
  int BlockNum = 1;         // blocks along each side
  std::string MapResource;  // "x_y_block;..." blocks counted from 1
  std::string MapMonster;
  std::string StartPos;    // "x;y;z" tenths of a metre
  std::string StartAngle;  // "x;y;z" degrees
  int ThreatVal = 0;
  std::string TargetPosItem;     // "id_x_z[_yaw];..." placed on the first entry
  std::string TargetPosMonster;  // "id_x_z;..." placed on the first entry
  std::string PosItem;           // placed anew on every later entry
  std::string PosMonster;
  int ColdValue = 0;  // cold added each second; 0 or less is none

  MAP_TYPE MapTypeE() const { return static_cast<MAP_TYPE>(MapType); }
  /// Block size in cells of 0.1 m, and in whole metres.
  int BlockSizeX() const;
  int BlockSizeY() const;
  int BlockSizeXMeter() const { return BlockSizeX() / 10; }
  int BlockSizeYMeter() const { return BlockSizeY() / 10; }
  /// The block column of a world x, and the block row of a world z.
  int GetBlockX(float posX) const;
  int GetBlockY(float posY) const;
  bool IsBundleSceneBool() const { return IsDirectLoad == 0; }

  using BlockList = std::vector<std::shared_ptr<MapBlockGameData>>;
  /// The blocks that scatter resources and monsters; none for an empty column.
  const std::optional<BlockList>& ResourceBlockGameData();
  const std::optional<BlockList>& MonsterBlockGameData();
  /// The player's start in metres and its Euler degrees.
  engine::Vec3 PlayerPos();
  engine::Vec3 PlayerAngle();

  const std::optional<std::vector<int>>& TargetPosItemIdList();
  const std::optional<std::vector<engine::Vec3>>& TargetPosItemPosList();
  const std::optional<std::vector<int>>& TargetPosItemAngleList();
  const std::optional<std::vector<int>>& TargetPosMonsterIdList();
  const std::optional<std::vector<engine::Vec3>>& TargetPosMonsterPosList();
  const std::optional<std::vector<int>>& FlashPosItemIdList();
  const std::optional<std::vector<engine::Vec3>>& FlashPosItemPosList();
  /// An empty list, never none, when the map has no flash objects.
  const std::optional<std::vector<int>>& FlashPosItemAngleList();
  const std::optional<std::vector<int>>& FlashPosMonsterIdList();
  const std::optional<std::vector<engine::Vec3>>& FlashPosMonsterPosList();

 private:
  struct Placed {
    std::optional<std::vector<int>> ids;
    std::optional<std::vector<engine::Vec3>> positions;
    std::optional<std::vector<int>> angles;
  };
  void ParseBlocks(const std::string& text, const char* column, std::optional<BlockList>& out);
  engine::Vec3 ParseTriple(const std::string& text, const char* column) const;
  void ParsePlaced(const std::string& text, const char* column, bool withAngle, Placed& out);
  const Placed& TargetItems();
  const Placed& TargetMonsters();
  const Placed& FlashItems();
  const Placed& FlashMonsters();

  std::optional<BlockList> mResourceBlockGameData;
  std::optional<BlockList> mMonsterBlockGameData;
  std::optional<engine::Vec3> mPlayerPos;
  std::optional<engine::Vec3> mPlayerAngle;
  Placed mTargetPosItem;
  Placed mTargetPosMonster;
  Placed mFlashPosItem;
  Placed mFlashPosMonster;
};
