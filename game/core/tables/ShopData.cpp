/*
 * Binds the columns of a shop row and splits Item_Id once into item ids and counts that match by
 * index.
 */
#include "game/core/tables/ShopData.h"

#include "engine/core/Log.h"
#include "game/core/tables/ListParse.h"

void ShopData::Columns(TableColumns<ShopData>& c) {
  c.Int("ID", &ShopData::ID);
  c.Int("Type", &ShopData::Type);
  c.Int("IsAdFree", &ShopData::IsAdFree);
  c.Int("Cost_Type", &ShopData::Cost_Type);
  c.Int("Cost_Num", &ShopData::Cost_Num);
  c.Text("Item_Id", &ShopData::Item_Id);
  c.Int("Mail_Id", &ShopData::Mail_Id);
  c.Text("Icon_ID", &ShopData::Icon_ID);
}

void ShopData::Init() {
  if (mItemIdList) return;
  // Set even for an empty Item_Id, so the getters can dereference both lists after Init without a
  // check.
  mItemIdList.emplace();
  mItemNumList.emplace();
  ListParse::Pairs(Item_Id, ';', '_', *mItemIdList, *mItemNumList, engine::Str(kTableName, " ", ID, " Item_Id"));
}

const std::vector<int>& ShopData::ItemIdList() {
  Init();
  return *mItemIdList;
}

const std::vector<int>& ShopData::ItemNumList() {
  Init();
  return *mItemNumList;
}
