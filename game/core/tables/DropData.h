#pragma once
// A row of table DropData: a loot table of up to ten entry slots, of which DropNum are drawn per roll.

#include "game/core/tables/TableColumns.h"

#include <optional>
#include <vector>

class DropData {
 public:
  static constexpr const char* kTableName = "DropData";
  static constexpr int kSlotCount = 10;
  static constexpr int kEmptySlot = -1;
  static void Columns(TableColumns<DropData>& columns);

  /// One entry slot: itemidN, equvN, iminN, imaxN, itemdropN.
  struct Slot {
    int itemid = kEmptySlot;
    int equv = 0;
    int imin = 0;
    int imax = 0;
    int itemdrop = 0;
  };

  int ID = -1;
  int DropNum = 0;
  Slot Slots[kSlotCount];

  /// Gathers the filled slots, in slot order, into the five parallel lists; once.
  void Init();
  const std::vector<int>& ItemIdList();
  const std::vector<int>& MinNumList();
  const std::vector<int>& MaxNumList();
  const std::vector<int>& DropPercentList();
  const std::vector<int>& EquvList();

 private:
  std::optional<std::vector<int>> mItemIdList;
  std::optional<std::vector<int>> mMinNumList;
  std::optional<std::vector<int>> mMaxNumList;
  std::optional<std::vector<int>> mDropPercentList;
  std::optional<std::vector<int>> mEquvList;
};
