/*
 * Binds the row's two columns and splits BlockData once, on first request, into ids and counts
 * that match by index.
 */
#include "game/core/tables/MapBlockData.h"

#include "engine/core/Log.h"
#include "game/core/tables/ListParse.h"

void MapBlockData::Columns(TableColumns<MapBlockData>& c) {
  c.Int("ID", &MapBlockData::ID);
  c.Text("BlockData", &MapBlockData::BlockData);
}

void MapBlockData::InitBlockData() {
  // Both lists are set together, before parsing. "1001,2;1004,1" gives ids 1001, 1004 and counts
  // 2, 1.
  if (BlockData.empty() || (mBlockDataIdList && mBlockDataNumList)) return;
  mBlockDataIdList.emplace();
  mBlockDataNumList.emplace();
  ListParse::Pairs(BlockData, ';', ',', *mBlockDataIdList, *mBlockDataNumList,
                   engine::Str(kTableName, " ", ID, " BlockData"));
}

const std::optional<std::vector<int>>& MapBlockData::BlockDataIdList() {
  InitBlockData();
  return mBlockDataIdList;
}

const std::optional<std::vector<int>>& MapBlockData::BlockDataNumList() {
  InitBlockData();
  return mBlockDataNumList;
}
