/*
 * Binds the columns of a world map node and resolves what the node refers to: ground height from
 * the scene, maps from DataManager, and links and unlock items from their text columns. The two
 * text columns are parsed on first request and kept in the row, with an empty column left as none
 * rather than as an empty list.
 */
#include "game/core/tables/ChooseMapData.h"

#include "engine/core/Log.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ListParse.h"
#include "game/core/tables/MapData.h"
#include "game/world/SceneManager.h"

void ChooseMapData::Columns(TableColumns<ChooseMapData>& c) {
  c.Int("ID", &ChooseMapData::ID);
  c.Text("ModelName", &ChooseMapData::ModelName);
  c.Int("DaySceneId", &ChooseMapData::DaySceneId);
  c.Int("NightSceneId", &ChooseMapData::NightSceneId);
  c.Int("SpecialSceneId", &ChooseMapData::SpecialSceneId);
  c.Int("PosX", &ChooseMapData::PosX);
  c.Int("PosZ", &ChooseMapData::PosZ);
  c.Int("Scale", &ChooseMapData::Scale);
  c.Float("AngleY", &ChooseMapData::AngleY);
  c.Text("LinkMap", &ChooseMapData::LinkMap);
  c.Int("UnlockLevel", &ChooseMapData::UnlockLevel);
  c.Int("UnlockDay", &ChooseMapData::UnlockDay);
  c.Text("UnlockItem", &ChooseMapData::UnlockItem);
  c.Int("MapType", &ChooseMapData::MapType);
  c.Int("Res1", &ChooseMapData::Res1);
  c.Int("Res2", &ChooseMapData::Res2);
  c.Int("Res3", &ChooseMapData::Res3);
  c.Int("WalkParam", &ChooseMapData::WalkParam);
}

// V3Pos supplies x and z in metres with y at 0, and the scene then replaces y. PosX 125 and PosZ
// 40 ask for the height at (12.5, 4). The height is asked for on each call, so use V3Pos or V2Pos
// where the ground does not matter.
engine::Vec3 ChooseMapData::Pos() const {
  engine::Vec3 ground = V3Pos();
  ground.y = SceneManager::GetHitHeight(ground.x, ground.z);
  return ground;
}

std::shared_ptr<MapData> ChooseMapData::DayMapData() const { return DataManager::GetMapDataById(DaySceneId); }
std::shared_ptr<MapData> ChooseMapData::NightMapData() const { return DataManager::GetMapDataById(NightSceneId); }
std::shared_ptr<MapData> ChooseMapData::SpecialMapData() const { return DataManager::GetMapDataById(SpecialSceneId); }

const std::optional<std::vector<int>>& ChooseMapData::LinkMapList() {
  if (!mLinkMapList && !LinkMap.empty())
    mLinkMapList = ListParse::Ints(LinkMap, ';', engine::Str(kTableName, " ", ID, " LinkMap"));
  return mLinkMapList;
}

// Both lists are filled in one pass, so the id list alone tells whether the parse has run. Callers
// of the two getters must test for a value before reading: a node without unlock items keeps none
// in both.
void ChooseMapData::InitUnlockItem() {
  if (mUnlockItemIdList || UnlockItem.empty()) return;
  mUnlockItemIdList.emplace();
  mUnlockItemNumList.emplace();
  ListParse::Pairs(UnlockItem, ';', '_', *mUnlockItemIdList, *mUnlockItemNumList,
                   engine::Str(kTableName, " ", ID, " UnlockItem"));
}

const std::optional<std::vector<int>>& ChooseMapData::UnlockItemIdList() {
  InitUnlockItem();
  return mUnlockItemIdList;
}

const std::optional<std::vector<int>>& ChooseMapData::UnlockItemNumList() {
  InitUnlockItem();
  return mUnlockItemNumList;
}
