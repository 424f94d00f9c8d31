#pragma once
// A list of display cells that grows by cloning its first cell.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Grid;
}

class ShowItemRootLogic;

class ShowItemList : public engine::Component {
 public:
  static void Describe(engine::Fields<ShowItemList>& fields);

  /// One cell per id with its needed count and, when given, the count held.
  void Reset(const std::vector<int>& idList, const std::vector<int>& targetNumList,
             const std::vector<int>* hasNumList = nullptr);

  engine::Ref<engine::Grid> RootGride;
  std::vector<engine::Ref<ShowItemRootLogic>> ItemList;
};
