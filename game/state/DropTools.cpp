/*
 * Rolls a drop row by drawing entries in proportion to their weight and turning each into item
 * stacks. GetDropItemList works on its own copies of the row's four lists and calls GetItem once
 * per draw. GetItem erases the entry it drew from those copies, so later draws choose among the
 * rest. One index must mean the same entry in all four lists.
 */
#include "game/state/DropTools.h"

#include "engine/core/Log.h"
#include "engine/time/Random.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/DropData.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemDataGameData.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
constexpr float kPercent = 100.0f;

DropTools::Stack NewStack(int itemId) {
  auto stack = std::make_shared<ItemDataGameData>(ITEM_CONTAINER_TYPE::INVALID);
  stack->SetIsInBag(false);
  stack->SetItemId(itemId);
  return stack;
}
}  // namespace

std::vector<DropTools::Stack> DropTools::GetDropItemList(int dropId) {
  std::vector<Stack> result;
  auto row = DataManager::GetDropDataById(dropId);
  if (!row) return result;
  std::vector<int> ids = row->ItemIdList();
  std::vector<int> mins = row->MinNumList();
  std::vector<int> maxs = row->MaxNumList();
  std::vector<int> weights = row->DropPercentList();
  for (int i = 0; i < row->DropNum; ++i) {
    // A row with fewer weighted entries than it draws stops when they are used up.
    if (std::accumulate(weights.begin(), weights.end(), 0) <= 0) {
      engine::Log::Warn(engine::Str("DropData ", dropId, " has fewer entries than it draws"));
      break;
    }
    auto stacks = GetItem(ids, mins, maxs, weights);
    result.insert(result.end(), stacks.begin(), stacks.end());
  }
  return result;
}

std::vector<DropTools::Stack> DropTools::GetItem(std::vector<int>& itemIdList, std::vector<int>& minNumList,
                                                 std::vector<int>& maxNumList, std::vector<int>& dropPercentList) {
  std::vector<Stack> result;
  // The shortest list sets the count, so an index below it is valid in all four.
  size_t count = std::min({itemIdList.size(), minNumList.size(), maxNumList.size(), dropPercentList.size()});
  if (count == 0) return result;
  int total = std::accumulate(dropPercentList.begin(), dropPercentList.begin() + static_cast<long>(count), 0);
  int r = engine::Random::Range(0, total);
  size_t drawn = count - 1;
  int sum = 0;
  for (size_t i = 0; i < count; ++i) {
    sum += dropPercentList[i];
    // With weights 20, 30 and 50 and r = 20, the first sum of 20 is not above r but the second,
    // 50, is, so entry 1 is drawn. An entry of weight 0 adds nothing and is passed over.
    if (sum > r) {
      drawn = i;
      break;
    }
  }
  int itemId = itemIdList[drawn];
  auto item = DataManager::GetItemDataById(itemId);
  if (item && item->ItemTypeE() == ITEM_TYPE::EQUIP) {
    auto stack = NewStack(itemId);
    stack->SetStackNum(1);
    int share = engine::Random::Range(minNumList[drawn], maxNumList[drawn]);
    int full = stack->GetEquipData() ? stack->GetEquipData()->Endurance : 0;
    // The share is a percentage of the full wear, rounded down: 150 with a share of 35 gives 52.
    stack->SetEndurance(static_cast<int>(std::floor(static_cast<float>(full * share) / kPercent)));
    result.push_back(stack);
  } else if (item) {
    int left = engine::Random::Range(minNumList[drawn], maxNumList[drawn]);
    // At least 1, or the loop below would never use up the count.
    int limit = std::max(1, item->Stack);
    auto first = NewStack(itemId);
    first->SetStackNum(std::min(left, limit));
    result.push_back(first);
    left -= std::min(left, limit);
    // A count of 25 with a limit of 10 becomes stacks of 10, 10 and 5.
    while (left > 0) {
      auto more = NewStack(itemId);
      more->SetStackNum(std::min(left, limit));
      left -= std::min(left, limit);
      result.push_back(more);
    }
  } else {
    engine::Log::Warn(engine::Str("No Data :: ItemData ", itemId));
  }
  // Erased even when the item is unknown, so that draw is spent and yields no stacks.
  for (auto* list : {&itemIdList, &minNumList, &maxNumList, &dropPercentList})
    list->erase(list->begin() + static_cast<long>(drawn));
  return result;
}
