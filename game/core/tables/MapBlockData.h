#pragma once
// A row of table MapBlockData: what one block of a map holds, as scene-object or NPC ids with counts.

#include "game/core/tables/TableColumns.h"

#include <optional>
#include <string>
#include <vector>

class MapBlockData {
 public:
  static constexpr const char* kTableName = "MapBlockData";
  static void Columns(TableColumns<MapBlockData>& columns);

  int ID = -1;
  std::string BlockData;  // "id,count;id,count" (quoted in the file, being full of commas)

  /// Parses the block once; both lists stay none for an empty block.
  void InitBlockData();
  const std::optional<std::vector<int>>& BlockDataIdList();
  const std::optional<std::vector<int>>& BlockDataNumList();

 private:
  std::optional<std::vector<int>> mBlockDataIdList;
  std::optional<std::vector<int>> mBlockDataNumList;
};
