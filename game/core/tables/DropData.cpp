/*
 * Binds the columns of a loot row and turns its filled slots into five parallel lists. Each list
 * getter runs Init first; the first call fills all five lists and later calls return at once.
 * Changes made to Slots after that no longer reach the lists.
 */
#include "game/core/tables/DropData.h"

#include <string>

void DropData::Columns(TableColumns<DropData>& c) {
  c.Int("ID", &DropData::ID);
  c.Int("DropNum", &DropData::DropNum);
  for (int n = 0; n < kSlotCount; ++n) {
    // Column names count from 1 and slots from 0: itemid1 fills Slots[0] and itemid10 fills
    // Slots[9].
    std::string suffix = std::to_string(n + 1);
    c.IntAt("itemid" + suffix, [n](DropData& row) -> int& { return row.Slots[n].itemid; });
    c.IntAt("equv" + suffix, [n](DropData& row) -> int& { return row.Slots[n].equv; });
    c.IntAt("imin" + suffix, [n](DropData& row) -> int& { return row.Slots[n].imin; });
    c.IntAt("imax" + suffix, [n](DropData& row) -> int& { return row.Slots[n].imax; });
    c.IntAt("itemdrop" + suffix, [n](DropData& row) -> int& { return row.Slots[n].itemdrop; });
  }
}

void DropData::Init() {
  if (mItemIdList) return;
  mItemIdList.emplace();
  mMinNumList.emplace();
  mMaxNumList.emplace();
  mDropPercentList.emplace();
  mEquvList.emplace();
  for (const Slot& slot : Slots) {
    // A skipped slot leaves no gap: with only itemid1 and itemid3 set, index 1 of every list
    // belongs to Slots[2].
    if (slot.itemid == kEmptySlot) continue;
    mItemIdList->push_back(slot.itemid);
    mMinNumList->push_back(slot.imin);
    mMaxNumList->push_back(slot.imax);
    mDropPercentList->push_back(slot.itemdrop);
    mEquvList->push_back(slot.equv);
  }
}

const std::vector<int>& DropData::ItemIdList() {
  Init();
  return *mItemIdList;
}
const std::vector<int>& DropData::MinNumList() {
  Init();
  return *mMinNumList;
}
const std::vector<int>& DropData::MaxNumList() {
  Init();
  return *mMaxNumList;
}
const std::vector<int>& DropData::DropPercentList() {
  Init();
  return *mDropPercentList;
}
const std::vector<int>& DropData::EquvList() {
  Init();
  return *mEquvList;
}
