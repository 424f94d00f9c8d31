#pragma once
// A plain row of item cells for item displays.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

class ItemDataGameData;
class ItemRootLogic;

class ItemLineLogic : public engine::Component {
 public:
  static void Describe(engine::Fields<ItemLineLogic>& fields);

  /// Cell i shows element i, the locked look beyond the list.
  void Reset(const std::vector<std::shared_ptr<ItemDataGameData>>& itemDataList);

  std::vector<engine::Ref<ItemRootLogic>> ItemList;
};
