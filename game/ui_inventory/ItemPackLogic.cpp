#include "game/ui_inventory/ItemPackLogic.h"

#include "game/state/ItemContainer.h"
#include "game/ui_inventory/ItemRootLogic.h"

void ItemPackLogic::Describe(engine::Fields<ItemPackLogic>& fields) {
  fields.Optional("ItemUIList", &ItemPackLogic::ItemUIList);
  fields.Optional("CellWith", &ItemPackLogic::CellWith);
  fields.Optional("CellHeight", &ItemPackLogic::CellHeight);
  fields.Optional("LineNumCount", &ItemPackLogic::LineNumCount);
  fields.Optional("LineCount", &ItemPackLogic::LineCount);
  fields.Handler("OnClickShowAllBtn", &ItemPackLogic::OnClickShowAllBtn);
  fields.Handler("OnClickShowEquipBtn", &ItemPackLogic::OnClickShowEquipBtn);
  fields.Handler("OnClickShowItemBtn", &ItemPackLogic::OnClickShowItemBtn);
  fields.Handler("OnClickShowMaterialBtn", &ItemPackLogic::OnClickShowMaterialBtn);
  fields.Handler("OnClickSortBtn", &ItemPackLogic::OnClickSortBtn);
}

void ItemPackLogic::Init(DelegateDefine::OnClickItemUIDelegate clickItem,
                         DelegateDefine::OnClickItemUIDelegate doubleClick) {
  onClickItem = std::move(clickItem);
  onDoubleClickItem = std::move(doubleClick);
}
void ItemPackLogic::OnFirstFrame() {}
void ItemPackLogic::OnClickItem(ItemRootLogic* item) {
  if (onClickItem) onClickItem(item);
}
void ItemPackLogic::OnDoubleClickItem(ItemRootLogic* item) {
  if (onDoubleClickItem) onDoubleClickItem(item);
}
void ItemPackLogic::Reset(const std::vector<Slot>*, std::shared_ptr<ItemContainer> curContainer) {
  mCurContainer = std::move(curContainer);
}
void ItemPackLogic::OnClickShowAllBtn() {}
void ItemPackLogic::OnClickShowEquipBtn() {}
void ItemPackLogic::OnClickShowItemBtn() {}
void ItemPackLogic::OnClickShowMaterialBtn() {}
void ItemPackLogic::OnClickSortBtn() {}
void ItemPackLogic::ResetItemUI() {}
