#pragma once
// A row of table ChooseMapData: one node of the world map, leading to a day, a night and a special map.

#include "engine/math/Math.h"
#include "game/core/GameEnums.h"
#include "game/core/tables/TableColumns.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MapData;

class ChooseMapData {
 public:
  static constexpr const char* kTableName = "ChooseMapData";
  static void Columns(TableColumns<ChooseMapData>& columns);

  int ID = -1;
  std::string ModelName;                                        // the node's marker model
  int DaySceneId = -1, NightSceneId = -1, SpecialSceneId = -1;  // MapData ids
  int PosX = 0, PosZ = 0;                                       // tenths of a metre on the world map
  int Scale = 100;                                              // percent
  float AngleY = 0;                                             // degrees
  std::string LinkMap;                                          // linked node ids, "id;id"
  int UnlockLevel = 0;
  int UnlockDay = 0;
  std::string UnlockItem;  // "id_count;id_count"
  int MapType = 0;         // CHOOSE_MAP_TYPE
  int Res1 = -1, Res2 = -1, Res3 = -1;
  int WalkParam = 10;  // tenths

  CHOOSE_MAP_TYPE MapTypeE() const { return static_cast<CHOOSE_MAP_TYPE>(MapType); }
  /// The node on the ground of the world map (asks the scene for the height).
  engine::Vec3 Pos() const;
  engine::Vec3 V3Pos() const { return {PosX / 10.0f, 0.0f, PosZ / 10.0f}; }
  engine::Vec2 V2Pos() const { return {PosX / 10.0f, PosZ / 10.0f}; }
  float ModelScale() const { return Scale / 100.0f; }
  std::shared_ptr<MapData> DayMapData() const;
  std::shared_ptr<MapData> NightMapData() const;
  std::shared_ptr<MapData> SpecialMapData() const;
  /// The linked node ids, or none when the node links nowhere. Parsed once.
  const std::optional<std::vector<int>>& LinkMapList();
  /// Parses the unlock items once; both lists stay none when there are none.
  void InitUnlockItem();
  const std::optional<std::vector<int>>& UnlockItemIdList();
  const std::optional<std::vector<int>>& UnlockItemNumList();
  float WalkParamF() const { return WalkParam / 10.0f; }

 private:
  std::optional<std::vector<int>> mLinkMapList;
  std::optional<std::vector<int>> mUnlockItemIdList;
  std::optional<std::vector<int>> mUnlockItemNumList;
};
