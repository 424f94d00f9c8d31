/*
 * Draws one slot and turns touches on it into clicks, a pop-up or a drag. Reset with a record
 * keeps that record, and the pop-up and the drag check both depend on it through HoldsItem.
 * OnPress sets a deadline that OnFrame watches: once it passes with the finger still down, the
 * pop-up is opened and filled from the record, and lifting the finger closes it. Clicks and double
 * clicks go to the handlers given to Init, and without a handler they do nothing.
 */
#include "game/ui_inventory/ItemRootLogic.h"

#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemDataGameData.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/ShowParts.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/ItemInfoRootLogic.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kBagSubType = static_cast<int>(EQUIP_PART_TYPE::BAG);
constexpr int kUsableSubType = static_cast<int>(EQUIP_PART_TYPE::ITEM);

/// Equipment that wears out shows a bar; bags and usable items do not.
bool ShowsEndurance(const ItemData& row) {
  return row.ItemTypeE() == ITEM_TYPE::EQUIP && row.SubType != kBagSubType && row.SubType != kUsableSubType;
}

}  // namespace

void ItemRootLogic::Describe(engine::Fields<ItemRootLogic>& fields) {
  DescribeItem(fields);
  fields.Optional("ItemPic", &ItemRootLogic::ItemPic);
  fields.Optional("NumLabel", &ItemRootLogic::NumLabel);
  fields.Optional("LockPic", &ItemRootLogic::LockPic);
  fields.Optional("EndurancePic", &ItemRootLogic::EndurancePic);
  fields.Optional("EnduranceBottomPic", &ItemRootLogic::EnduranceBottomPic);
  fields.Optional("SelectPic", &ItemRootLogic::SelectPic);
  fields.Optional("PressShowTime", &ItemRootLogic::mPressShowTime);
  fields.Handler("OnClickItem", &ItemRootLogic::OnClickItem);
}

void ItemRootLogic::Reset(const std::shared_ptr<ItemDataGameData>& itemData) {
  mItemGameData = itemData;
  if (!itemData) {
    SetLockItem();
    return;
  }
  const std::shared_ptr<ItemData>& row = itemData->GetItemData();
  // A slot counts as empty in three ways: no table row, a negative ID or a count of zero or less.
  if (!row || row->ID < 0 || itemData->StackNum() <= 0) {
    SetEmptyItem();
  } else {
    Show(LockPic, false);
    ShowIcon(row->BackPackIcon);
    // Here the item's stack limit decides, so a single piece of a stackable item still shows "1";
    // the overload by id shows a number only from 2 up.
    ShowCount(row->Stack > 1, itemData->StackNum());
    const std::shared_ptr<EquipData>& equip = itemData->GetEquipData();
    ShowEnduranceBar(ShowsEndurance(*row) && equip, itemData->Endurance(), equip ? equip->Endurance : 0);
  }
  // Cells are reused for other slots, so a selection frame from the previous contents must go. The
  // locked look has already hidden it before its early return.
  UnSelectItem();
}

// The record kept from an earlier call is left alone, so dragging and the pop-up still follow that
// one and not the item drawn here. The selection frame is cleared only on the empty path.
void ItemRootLogic::Reset(int itemId, int num, int endurance) {
  std::shared_ptr<ItemData> row = DataManager::GetItemDataById(itemId);
  if (!row) {
    SetEmptyItem();
    return;
  }
  Show(LockPic, false);
  ShowIcon(row->BackPackIcon);
  ShowCount(num >= 2, num);
  std::shared_ptr<EquipData> equip = DataManager::GetEquipDataById(itemId);
  ShowEnduranceBar(ShowsEndurance(*row) && equip, endurance, equip ? equip->Endurance : 0);
}

void ItemRootLogic::ShowIcon(const std::string& icon) {
  if (!ItemPic) return;
  Show(ItemPic, true);
  ItemPic->SetSpriteName(icon);
}

void ItemRootLogic::ShowCount(bool shown, int num) {
  Show(NumLabel, shown);
  if (shown && NumLabel) NumLabel->SetText(std::to_string(num));
}

void ItemRootLogic::ShowEnduranceBar(bool shown, int endurance, int fullEndurance) {
  Show(EndurancePic, shown);
  Show(EnduranceBottomPic, shown);
  if (!shown || !EndurancePic || !EnduranceBottomPic) return;
  // A full value of zero gives an empty bar instead of a division by zero, and the clamp keeps the
  // bar inside its background. With 25 of 100 left on a background 60 wide, the share is 0.25 and
  // the bar 15 wide.
  float share = fullEndurance > 0 ? std::clamp(static_cast<float>(endurance) / fullEndurance, 0.0f, 1.0f) : 0.0f;
  EndurancePic->SetWidth(static_cast<int>(std::floor(EnduranceBottomPic->Width() * share)));
  EndurancePic->SetColor(CtlBtnLogic::EnduranceColor(share));
}

void ItemRootLogic::Init(DelegateDefine::OnClickItemUIDelegate clickItem,
                         DelegateDefine::OnClickItemUIDelegate doubleClickItem) {
  onClickItem = std::move(clickItem);
  onDoubleClickItem = std::move(doubleClickItem);
}

void ItemRootLogic::SelectItem() { Show(SelectPic, true); }
void ItemRootLogic::UnSelectItem() { Show(SelectPic, false); }

void ItemRootLogic::SetLockItem() {
  Show(ItemPic, false);
  Show(NumLabel, false);
  Show(EndurancePic, false);
  Show(EnduranceBottomPic, false);
  Show(SelectPic, false);
  Show(LockPic, true);
}

void ItemRootLogic::SetEmptyItem() {
  Show(ItemPic, false);
  Show(NumLabel, false);
  Show(EndurancePic, false);
  Show(EnduranceBottomPic, false);
  Show(SelectPic, false);
  Show(LockPic, false);
}

void ItemRootLogic::OnClickItem() {
  if (onClickItem) onClickItem(this);
}

void ItemRootLogic::OnClick(const engine::TouchEvent& /*touch*/) { OnClickItem(); }

void ItemRootLogic::OnDoubleClick(const engine::TouchEvent& /*touch*/) {
  if (onDoubleClickItem) onDoubleClickItem(this);
}

// An empty slot can still have a record and a row, so the ID is tested as well; a negative one
// means no item.
bool ItemRootLogic::HoldsItem() const {
  return mItemGameData && mItemGameData->GetItemData() && mItemGameData->GetItemData()->ID >= 0;
}

void ItemRootLogic::OnPress(const engine::TouchEvent& touch, bool down) {
  // The base class needs both the press and the release for its drag handling, so it is called
  // before the early return below.
  DragDropItem::OnPress(touch, down);
  mIsPress = down;
  if (down) {
    // Holds the moment the pop-up is due, not the start of the press: pressed at 20.0 with a delay
    // of 1.0, it is 21.0.
    mStartPressTime = static_cast<float>(engine::Time::RealTimeSinceStartup()) + mPressShowTime;
    return;
  }
  mStartPressTime = kNeverTime;
  if (ItemInfoRootLogic::IsActive())
    if (UIManager* manager = UIManager::Instance()) manager->CloseUI(UIInfo::ItemInfoRoot);
}

void ItemRootLogic::OnFrame() {
  if (!mIsPress || engine::Time::RealTimeSinceStartup() <= mStartPressTime) return;
  // The active test keeps a finger that stays down from opening the pop-up again on later frames.
  if (ItemInfoRootLogic::IsActive() || !HoldsItem()) return;
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  // The callback holds a Ref because the cell may be gone by the time the window is ready; it
  // reads the record then, so it shows what the cell holds at that point.
  engine::Ref<ItemRootLogic> self(this);
  manager->ShowUI(UIInfo::ItemInfoRoot, [self](bool, const std::any&) {
    ItemInfoRootLogic* info = ItemInfoRootLogic::Instance();
    if (!info || !self) return;
    info->Reset(self->GetObject().Position(), self->ItemGameData());
  });
}

void ItemRootLogic::OnDisable() {
  DragDropItem::OnDisable();
  mIsPress = false;
  mStartPressTime = kNeverTime;
}

// Refuses the drag for locked and empty cells, which have nothing to move.
bool ItemRootLogic::OnDragDropStart() { return HoldsItem(); }
