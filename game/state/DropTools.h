#pragma once
// Loot rolls: a drop row's entries drawn by weight without putting one back, each turned into stacks (a random
// count split to the stack limit, or one piece of equipment with a random share of its full wear).

#include <memory>
#include <vector>

class ItemDataGameData;

class DropTools {
 public:
  using Stack = std::shared_ptr<ItemDataGameData>;

  /// The stacks of one roll of a drop row; the row itself is left as it was.
  static std::vector<Stack> GetDropItemList(int dropId);
  /// Draws one entry of the parallel lists, removes it from all four and returns its stacks.
  static std::vector<Stack> GetItem(std::vector<int>& itemIdList, std::vector<int>& minNumList,
                                    std::vector<int>& maxNumList, std::vector<int>& dropPercentList);
};
