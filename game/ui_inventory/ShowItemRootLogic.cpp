/*
 * Draws an item into a cell that takes no input, either from an item id with explicit counts or
 * from a slot record. Both Reset overloads switch the widgets on or off to suit the case and leave
 * the endurance bar to ShowEndurance. The record overload also has a locked and an empty look.
 */
#include "game/ui_inventory/ShowItemRootLogic.h"

#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemDataGameData.h"
#include "game/ui/ShowParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kUsableSubType = static_cast<int>(EQUIP_PART_TYPE::ITEM);
constexpr const char* kShortColour = "[ff0000]";  // a held count below the need
constexpr const char* kEndColour = "[-]";

}  // namespace

void ShowItemRootLogic::Describe(engine::Fields<ShowItemRootLogic>& fields) {
  fields.Optional("ItemPic", &ShowItemRootLogic::ItemPic);
  fields.Optional("NumLabel", &ShowItemRootLogic::NumLabel);
  fields.Optional("CheckNumLabel", &ShowItemRootLogic::CheckNumLabel);
  fields.Optional("LockPic", &ShowItemRootLogic::LockPic);
  fields.Optional("EndurancePic", &ShowItemRootLogic::EndurancePic);
  fields.Optional("EnduranceBottomPic", &ShowItemRootLogic::EnduranceBottomPic);
}

void ShowItemRootLogic::Reset(int itemId, int targetNum, int endurance, int hasNum) {
  std::shared_ptr<ItemData> row = DataManager::GetItemDataById(itemId);
  Show(LockPic, false);
  Show(ItemPic, true);
  if (ItemPic) ItemPic->SetSpriteName(row ? row->BackPackIcon : std::string());
  if (hasNum < 0) {
    Show(CheckNumLabel, false);
    Show(NumLabel, true);
    if (NumLabel) NumLabel->SetText(std::to_string(targetNum));
  } else {
    Show(NumLabel, false);
    Show(CheckNumLabel, true);
    std::string held = std::to_string(hasNum);
    // Holding 2 of 5 gives "[ff0000]2[-]/5", with only the held part coloured; 5 of 5 stays plain
    // "5/5".
    if (hasNum < targetNum) held = kShortColour + held + kEndColour;
    if (CheckNumLabel) CheckNumLabel->SetText(held + "/" + std::to_string(targetNum));
  }
  ShowEndurance(row.get(), DataManager::GetEquipDataById(itemId).get(), endurance);
}

void ShowItemRootLogic::Reset(const std::shared_ptr<ItemDataGameData>& itemData) {
  // Kept before the tests below, so ItemGameData returns what was last passed in, null for a
  // locked slot included.
  mItemGameData = itemData;
  if (!itemData) {
    SetLockItem();
    return;
  }
  // Null and empty differ: null means a locked slot, while a record without an item or count is an
  // open slot with nothing in it.
  if (itemData->IsEmpty() || itemData->StackNum() <= 0) {
    SetEmptyItem();
    return;
  }
  const std::shared_ptr<ItemData>& row = itemData->GetItemData();
  Show(LockPic, false);
  Show(ItemPic, true);
  if (ItemPic) ItemPic->SetSpriteName(row->BackPackIcon);
  // An item that cannot stack shows no number, since its count could only be 1.
  Show(NumLabel, row->Stack > 1);
  if (NumLabel && row->Stack > 1) NumLabel->SetText(std::to_string(itemData->StackNum()));
  ShowEndurance(row.get(), itemData->GetEquipData().get(), itemData->Endurance());
}

void ShowItemRootLogic::ShowEndurance(const ItemData* row, const EquipData* equip, int endurance) {
  // The bar belongs to equipment that wears out; equipment of the ITEM part type is left without
  // one.
  bool shown = row && equip && row->ItemTypeE() == ITEM_TYPE::EQUIP && row->SubType != kUsableSubType;
  Show(EndurancePic, shown);
  Show(EnduranceBottomPic, shown);
  if (!shown || !EndurancePic || !EnduranceBottomPic) return;
  // The cast keeps this from being an integer division, which would give 0 for any partly worn
  // item. 30 of 120 gives 0.25, so a bottom bar 80 wide gets a fill of 20. A table endurance of 0
  // gives an empty bar instead of a division by zero.
  float share = equip->Endurance > 0 ? std::clamp(static_cast<float>(endurance) / equip->Endurance, 0.0f, 1.0f) : 0.0f;
  EndurancePic->SetWidth(static_cast<int>(std::floor(EnduranceBottomPic->Width() * share)));
}

void ShowItemRootLogic::SetLockItem() {
  Show(ItemPic, false);
  Show(NumLabel, false);
  Show(EndurancePic, false);
  Show(EnduranceBottomPic, false);
  Show(LockPic, true);
}

void ShowItemRootLogic::SetEmptyItem() {
  Show(ItemPic, false);
  Show(NumLabel, false);
  Show(EndurancePic, false);
  Show(EnduranceBottomPic, false);
  Show(LockPic, false);
}
