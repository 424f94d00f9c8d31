#include "game/ui_inventory/ShowItemRootLogic.h"

#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"

void ShowItemRootLogic::Describe(engine::Fields<ShowItemRootLogic>& fields) {
  fields.Optional("ItemPic", &ShowItemRootLogic::ItemPic);
}

void ShowItemRootLogic::Reset(int, int, int, int) {}
void ShowItemRootLogic::Reset(const std::shared_ptr<ItemDataGameData>& itemData) { mItemGameData = itemData; }
void ShowItemRootLogic::SetLockItem() {}
void ShowItemRootLogic::SetEmptyItem() {}
