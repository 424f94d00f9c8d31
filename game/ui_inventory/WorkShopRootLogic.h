#pragma once
// The item workshop window.
// PENDING: the workshop window; only its recipe availability is asked of it, and with no window no recipe is
// offered as new.

#include <vector>

class WorkShopRootLogic {
 public:
  /// Of the recipe ids, those unlocked and not yet looked at.
  // PENDING: the unlock rule of the recipes.
  static std::vector<int> GetEnableItemIdList(const std::vector<int>& /*itemIds*/) { return {}; }
};
