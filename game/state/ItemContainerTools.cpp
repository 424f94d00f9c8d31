/*
 * Picks slots out of a container for display or use. The two filtering methods hand a test to one
 * shared loop, which collects the matching slots and sorts them with the same comparison that the
 * public sort uses. The resource lookup walks the container itself and stops at its first match,
 * in container order. Results hold shared pointers to the container's own stacks, so a change made
 * through a result shows in the container.
 */
#include "game/state/ItemContainerTools.h"

#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"

#include <algorithm>
#include <functional>

namespace {
int Order(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

std::vector<ItemContainerTools::Slot> Filter(const ItemContainer& container, bool includeEmpty,
                                             const std::function<bool(const ItemData&)>& keep) {
  std::vector<ItemContainerTools::Slot> found;
  auto& slots = container.ItemList();
  // Stops at the smaller of the container's size and the list's length, so an index never runs
  // past the list.
  for (int i = 0; i < container.ContainerSize() && i < static_cast<int>(slots.size()); ++i) {
    auto& slot = slots[i];
    // The test is not run on an empty slot, because it takes a reference to the item row and an
    // empty stack may have none.
    if (slot->IsEmpty()) {
      if (includeEmpty) found.push_back(slot);
    } else if (keep(*slot->GetItemData())) {
      found.push_back(slot);
    }
  }
  return ItemContainerTools::SortItemList(found);
}
}  // namespace

int ItemContainerTools::Compare(const ItemDataGameData& a, const ItemDataGameData& b) {
  // An empty stack counts as 1 and a filled one as 0, so filled comes first. Two empty ones
  // compare equal, and no item row is read past this line.
  if (a.IsEmpty() || b.IsEmpty()) return Order(a.IsEmpty(), b.IsEmpty());
  const ItemData& x = *a.GetItemData();
  const ItemData& y = *b.GetItemData();
  if (int type = Order(x.ItemType, y.ItemType)) return type;
  if (x.ItemTypeE() == ITEM_TYPE::EQUIP) {
    if (int part = Order(x.SubType, y.SubType)) return part;
    // The arguments are swapped to put higher levels first: for x at 5 and y at 3, Order(3, 5)
    // gives -1 and x leads.
    if (int level = Order(y.MinLevel, x.MinLevel)) return level;
    if (int wear = Order(a.Endurance(), b.Endurance())) return wear;
    return Order(x.ID, y.ID);
  }
  if (int level = Order(y.MinLevel, x.MinLevel)) return level;
  return Order(x.ID, y.ID);
}

std::vector<ItemContainerTools::Slot>& ItemContainerTools::SortItemList(std::vector<Slot>& itemList) {
  // std::sort does not keep the order of equal elements, so stacks that differ only in count may
  // change places. The list must hold no null pointers, as each one is dereferenced.
  std::sort(itemList.begin(), itemList.end(), [](const Slot& a, const Slot& b) { return Compare(*a, *b) < 0; });
  return itemList;
}

std::vector<ItemContainerTools::Slot> ItemContainerTools::GetTargetTypeItem(const ItemContainer& Container,
                                                                            ITEM_TYPE TargetType, bool includeEmpty) {
  return Filter(Container, includeEmpty, [&](const ItemData& item) { return item.ItemTypeE() == TargetType; });
}

std::vector<ItemContainerTools::Slot> ItemContainerTools::GetTargetTypeSubTypeItem(const ItemContainer& Container,
                                                                                   ITEM_TYPE TargetType,
                                                                                   const std::vector<int>& subTypeList,
                                                                                   bool includeEmpty) {
  return Filter(Container, includeEmpty, [&](const ItemData& item) {
    // An empty subTypeList matches no item, which leaves just the empty slots when includeEmpty is
    // set.
    return item.ItemTypeE() == TargetType &&
           std::find(subTypeList.begin(), subTypeList.end(), item.SubType) != subTypeList.end();
  });
}

ItemContainerTools::Slot ItemContainerTools::IsHaveTargetResourceWeapon(const ItemContainer& container,
                                                                        RESOURCE_TYPE targetType) {
  auto& slots = container.ItemList();
  for (int i = 0; i < container.ContainerSize() && i < static_cast<int>(slots.size()); ++i) {
    auto& slot = slots[i];
    // The empty check has to come first, since the next test reads through the item row. Equipment
    // without an equipment row is passed over.
    if (slot->IsEmpty() || slot->GetItemData()->ItemTypeE() != ITEM_TYPE::EQUIP || !slot->GetEquipData()) continue;
    if (slot->GetEquipData()->ResourceTypeE() == targetType) return slot;
  }
  return nullptr;
}
