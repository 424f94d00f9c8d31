#pragma once
// Filters and the sort of the container windows, and the tool lookup of the player controller.

#include "game/core/GameEnums.h"

#include <memory>
#include <vector>

class ItemContainer;
class ItemDataGameData;

class ItemContainerTools {
 public:
  using Slot = std::shared_ptr<ItemDataGameData>;

  /// Sorts in place: filled before empty, equipment first by part, then higher level, less wear, lower id.
  static std::vector<Slot>& SortItemList(std::vector<Slot>& itemList);
  /// The slots of an item kind (and the empty ones when asked), sorted.
  static std::vector<Slot> GetTargetTypeItem(const ItemContainer& Container, ITEM_TYPE TargetType, bool includeEmpty);
  static std::vector<Slot> GetTargetTypeSubTypeItem(const ItemContainer& Container, ITEM_TYPE TargetType,
                                                    const std::vector<int>& subTypeList, bool includeEmpty);
  /// The first tool in the container for a kind of resource, or null.
  static Slot IsHaveTargetResourceWeapon(const ItemContainer& container, RESOURCE_TYPE targetType);
  /// The item order: negative when a comes first.
  static int Compare(const ItemDataGameData& a, const ItemDataGameData& b);
};
