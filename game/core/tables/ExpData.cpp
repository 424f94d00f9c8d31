/*
 * Binds the columns of a player level row and parses its bonus map ids when they are first asked
 * for.
 */
#include "game/core/tables/ExpData.h"

#include "engine/core/Log.h"
#include "game/core/tables/ListParse.h"

void ExpData::Columns(TableColumns<ExpData>& c) {
  c.Int("ID", &ExpData::ID);
  c.Int("Exp", &ExpData::Exp);
  c.Int("HP", &ExpData::HP);
  c.Int("Thirsty", &ExpData::Thirsty);
  c.Int("Hungry", &ExpData::Hungry);
  c.Int("FoodId", &ExpData::FoodId);
  c.Int("FoodSpeed", &ExpData::FoodSpeed);
  c.Int("WaterId", &ExpData::WaterId);
  c.Int("WaterSpeed", &ExpData::WaterSpeed);
  c.Text("BonusMapId", &ExpData::BonusMapId);
  c.Int("BonusMapNum", &ExpData::BonusMapNum);
}

const std::vector<int>& ExpData::BonusIdList() {
  // "3;7" gives 3 and 7. A blank text stores an empty list, which still counts as parsed.
  if (!mBonusIdList) mBonusIdList = ListParse::Ints(BonusMapId, ';', engine::Str(kTableName, " ", ID, " BonusMapId"));
  return *mBonusIdList;
}
