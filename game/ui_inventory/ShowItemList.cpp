#include "game/ui_inventory/ShowItemList.h"

#include "engine/widget/Grid.h"
#include "game/ui_inventory/ShowItemRootLogic.h"

void ShowItemList::Describe(engine::Fields<ShowItemList>& fields) {
  fields.Optional("RootGride", &ShowItemList::RootGride);
  fields.Optional("ItemList", &ShowItemList::ItemList);
}

void ShowItemList::Reset(const std::vector<int>&, const std::vector<int>&, const std::vector<int>*) {}
