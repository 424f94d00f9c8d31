/*
 * Binds the columns of an item row, resolves its shown texts and unpacks its recipe. The first
 * recipe getter called runs Init, which parses Resource and looks up each ingredient's row through
 * DataManager. All three lists are then kept for the life of the row.
 */
#include "game/core/tables/ItemData.h"

#include "engine/core/Log.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ListParse.h"
#include "game/core/text/StrDictionary.h"

void ItemData::Columns(TableColumns<ItemData>& c) {
  c.Int("ID", &ItemData::ID);
  c.Text("ItemName", &ItemData::ItemName);
  c.Text("Description", &ItemData::Description);
  c.Int("MinLevel", &ItemData::MinLevel);
  c.Int("ItemType", &ItemData::ItemType);
  c.Int("SubType", &ItemData::SubType);
  c.Int("Stack", &ItemData::Stack);
  c.Text("BackPackIcon", &ItemData::BackPackIcon);
  c.Text("Resource", &ItemData::Resource);
  c.Int("ProduceTime", &ItemData::ProduceTime);
  c.Int("Unlock_Id", &ItemData::Unlock_Id);
}

std::string ItemData::ItemNameS() const { return StrDictionary::GetDictionaryString(ItemName, {}); }
std::string ItemData::DescriptionS() const { return StrDictionary::GetDictionaryString(Description, {}); }

void ItemData::Init() {
  if (mResourceIdList) return;
  mResourceIdList.emplace();
  mResourceNumList.emplace();
  mResourceItemDataList.emplace();
  // "12_3;15_1" gives ids 12 and 15 with counts 3 and 1.
  ListParse::Pairs(Resource, ';', '_', *mResourceIdList, *mResourceNumList,
                   engine::Str(kTableName, " ", ID, " Resource"));
  // A null result is pushed too, which keeps the rows at the same index as their ids and counts;
  // it is not looked up again later.
  for (int id : *mResourceIdList) mResourceItemDataList->push_back(DataManager::GetItemDataById(id));
}

const std::vector<int>& ItemData::ResourceIdList() {
  Init();
  return *mResourceIdList;
}

const std::vector<int>& ItemData::ResourceNumList() {
  Init();
  return *mResourceNumList;
}

const std::vector<std::shared_ptr<ItemData>>& ItemData::ResourceItemDataList() {
  Init();
  return *mResourceItemDataList;
}
