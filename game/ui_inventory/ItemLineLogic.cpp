/*
 * Hands slot records to a fixed row of cells by index; surplus records are not drawn, and surplus
 * cells get null.
 */
#include "game/ui_inventory/ItemLineLogic.h"

#include "game/ui_inventory/ItemRootLogic.h"

void ItemLineLogic::Describe(engine::Fields<ItemLineLogic>& fields) {
  fields.Optional("ItemList", &ItemLineLogic::ItemList);
}

void ItemLineLogic::Reset(const std::vector<std::shared_ptr<ItemDataGameData>>& itemDataList) {
  for (size_t i = 0; i < ItemList.size(); ++i)
    if (ItemList[i]) ItemList[i]->Reset(i < itemDataList.size() ? itemDataList[i] : nullptr);
}
