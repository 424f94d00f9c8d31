/*
 * Binds the building columns to fields and parses the two list columns, Produce and Resource, when
 * a caller first asks for them. The parsed lists are kept in the row, and DataManager hands out
 * shared rows, so one parse serves all holders of that row.
 */
#include "game/core/tables/BuildingData.h"

#include "engine/core/Log.h"
#include "game/core/tables/ListParse.h"

void BuildingData::Columns(TableColumns<BuildingData>& c) {
  c.Int("ID", &BuildingData::ID);
  c.Int("PosX", &BuildingData::PosX);
  c.Int("PosY", &BuildingData::PosY);
  c.Int("PosZ", &BuildingData::PosZ);
  c.Int("AngleX", &BuildingData::AngleX);
  c.Int("AngleY", &BuildingData::AngleY);
  c.Int("AngleZ", &BuildingData::AngleZ);
  c.Text("Produce", &BuildingData::Produce);
  c.Int("Radius", &BuildingData::Radius);
  c.Text("Resource", &BuildingData::Resource);
  c.Text("Desc", &BuildingData::Desc);
  c.Text("Name", &BuildingData::Name);
  c.Int("UnlockLevel", &BuildingData::UnlockLevel);
  c.Int("BuildingType", &BuildingData::BuildingType);
  c.Int("UnlockAnim", &BuildingData::UnlockAnim);
  c.Int("AnimTime", &BuildingData::AnimTime);
}

const std::vector<int>& BuildingData::ProduceIdList() {
  if (!mProduceIdList) mProduceIdList = ListParse::Ints(Produce, ';', engine::Str(kTableName, " ", ID, " Produce"));
  return *mProduceIdList;
}

void BuildingData::InitResource() {
  // The id list stands for both lists, which are created together. Creating them before the parse
  // marks the work done even for an empty cost. "101_5;102_3" gives ids {101, 102} and counts {5,
  // 3}, matched by index.
  if (mResourceIdList) return;
  mResourceIdList.emplace();
  mResourceNumList.emplace();
  ListParse::Pairs(Resource, ';', '_', *mResourceIdList, *mResourceNumList,
                   engine::Str(kTableName, " ", ID, " Resource"));
}

const std::vector<int>& BuildingData::ResourceIdList() {
  InitResource();
  return *mResourceIdList;
}

const std::vector<int>& BuildingData::ResourceNumList() {
  InitResource();
  return *mResourceNumList;
}
