#pragma once
// A row of table ItemData: every item the player can hold, with its recipe.

#include "game/core/GameEnums.h"
#include "game/core/tables/TableColumns.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ItemData {
 public:
  static constexpr const char* kTableName = "ItemData";
  static void Columns(TableColumns<ItemData>& columns);

  int ID = -1;
  std::string ItemName;     // text reference of the name ("#{key}" or plain)
  std::string Description;  // text reference of the description
  int MinLevel = 0;
  int ItemType = -1;  // ITEM_TYPE
  int SubType = 0;    // EQUIP_PART_TYPE of equipment
  int Stack = 1;      // most units in one stack
  std::string BackPackIcon;
  std::string Resource;  // recipe: "id_count;id_count"
  int ProduceTime = 0;   // seconds per unit
  int Unlock_Id = -1;

  ITEM_TYPE ItemTypeE() const { return static_cast<ITEM_TYPE>(ItemType); }
  /// The name and description as shown, resolved at each call.
  std::string ItemNameS() const;
  std::string DescriptionS() const;
  /// The recipe's ingredient ids, counts and rows (a missing row is a null entry); parsed once.
  const std::vector<int>& ResourceIdList();
  const std::vector<int>& ResourceNumList();
  const std::vector<std::shared_ptr<ItemData>>& ResourceItemDataList();

 private:
  void Init();

  std::optional<std::vector<int>> mResourceIdList;
  std::optional<std::vector<int>> mResourceNumList;
  std::optional<std::vector<std::shared_ptr<ItemData>>> mResourceItemDataList;
};
