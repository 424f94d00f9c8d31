#pragma once
// A row of table ExpData: one player level, from 1, with its generator items.

#include "game/core/tables/TableColumns.h"

#include <optional>
#include <string>
#include <vector>

class ExpData {
 public:
  static constexpr const char* kTableName = "ExpData";
  static void Columns(TableColumns<ExpData>& columns);

  int ID = -1;  // the level
  int Exp = 0;  // experience that completes the level
  int HP = 0, Thirsty = 0, Hungry = 0;
  int FoodId = -1;
  int FoodSpeed = 0;  // seconds per food unit
  int WaterId = -1;
  int WaterSpeed = 0;      // seconds per water unit
  std::string BonusMapId;  // "id;id"
  int BonusMapNum = 0;

  /// The bonus map ids; an empty list when there are none. Parsed once.
  const std::vector<int>& BonusIdList();

 private:
  std::optional<std::vector<int>> mBonusIdList;
};
