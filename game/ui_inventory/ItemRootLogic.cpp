#include "game/ui_inventory/ItemRootLogic.h"

#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/state/ItemDataGameData.h"

void ItemRootLogic::Describe(engine::Fields<ItemRootLogic>& fields) {
  DescribeItem(fields);
  fields.Optional("ItemPic", &ItemRootLogic::ItemPic);
  fields.Optional("NumLabel", &ItemRootLogic::NumLabel);
  fields.Optional("LockPic", &ItemRootLogic::LockPic);
  fields.Optional("EndurancePic", &ItemRootLogic::EndurancePic);
  fields.Optional("EnduranceBottomPic", &ItemRootLogic::EnduranceBottomPic);
  fields.Optional("SelectPic", &ItemRootLogic::SelectPic);
  fields.Handler("OnClickItem", &ItemRootLogic::OnClickItem);
}

void ItemRootLogic::Reset(const std::shared_ptr<ItemDataGameData>& itemData) { mItemGameData = itemData; }
void ItemRootLogic::Reset(int, int, int) {}
void ItemRootLogic::Init(DelegateDefine::OnClickItemUIDelegate clickItem,
                         DelegateDefine::OnClickItemUIDelegate doubleClickItem) {
  onClickItem = std::move(clickItem);
  onDoubleClickItem = std::move(doubleClickItem);
}
void ItemRootLogic::SelectItem() {}
void ItemRootLogic::UnSelectItem() {}
void ItemRootLogic::SetLockItem() {}
void ItemRootLogic::SetEmptyItem() {}
void ItemRootLogic::OnClickItem() {
  if (onClickItem) onClickItem(this);
}
void ItemRootLogic::DropOnto(engine::Object*) {}
void ItemRootLogic::OnFrame() {}
void ItemRootLogic::OnPress(const engine::TouchEvent&, bool down) { mIsPress = down; }
void ItemRootLogic::OnDoubleClick(const engine::TouchEvent&) {
  if (onDoubleClickItem) onDoubleClickItem(this);
}
bool ItemRootLogic::OnDragDropStart() { return mItemGameData && !mItemGameData->IsEmpty(); }
void ItemRootLogic::OnDragDropStartDragging() {}
void ItemRootLogic::OnDragDropRelease(engine::Object* surface) { DropOnto(surface); }
