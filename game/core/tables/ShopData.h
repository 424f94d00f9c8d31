#pragma once
// A row of table ShopData: a shop offer, a daily reward or a timed mail gift, by Type.

#include "game/core/GameEnums.h"
#include "game/core/tables/TableColumns.h"

#include <optional>
#include <string>
#include <vector>

class ShopData {
 public:
  static constexpr const char* kTableName = "ShopData";
  static void Columns(TableColumns<ShopData>& columns);

  int ID = -1;
  int Type = 0;  // SHOP_TYPE
  int IsAdFree = 0;
  int Cost_Type = 0;  // 1 gold, 2 diamonds
  int Cost_Num = 0;
  std::string Item_Id;  // "id_count;id_count"
  int Mail_Id = 1;
  std::string Icon_ID;

  SHOP_TYPE TypeE() const { return static_cast<SHOP_TYPE>(Type); }
  /// Parses the items once.
  void Init();
  const std::vector<int>& ItemIdList();
  const std::vector<int>& ItemNumList();

 private:
  std::optional<std::vector<int>> mItemIdList;
  std::optional<std::vector<int>> mItemNumList;
};
