/*
 * Draws one shop offer in a cell and sells it when its button is pressed. Reset keeps the offer
 * record and copies its table row into the widgets; OnClickBtn works from that same record, so a
 * press does nothing until the cell has been given an offer. A booster purchase runs in a fixed
 * order: room in the back pack, payment, delivery with an immediate save, then the sold-out mark
 * and a redraw. Mail-box goods skip the room check. The two delivery methods rely on the null
 * checks OnClickBtn has already made.
 */
#include "game/ui_inventory/ShopItemLogic.h"

#include "engine/object/Object.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/ShopData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/ShopDataGameData.h"
#include "game/ui/GetItemTipLogic.h"
#include "game/ui/InSceneIcon.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui/UIManager.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/SceneManager.h"

#include <algorithm>
#include <string>

namespace {
// Builds a loose stack to hand to a container. The id is set first because the table rows are
// looked up from it; equipment then starts at the full endurance of its row.
ItemDataGameData NewStack(int itemId, int count) {
  ItemDataGameData stack(ITEM_CONTAINER_TYPE::BOX);
  stack.SetItemId(itemId);
  stack.SetStackNum(count);
  if (auto& item = stack.GetItemData(); item && item->ItemTypeE() == ITEM_TYPE::EQUIP && stack.GetEquipData())
    stack.SetEndurance(stack.GetEquipData()->Endurance);
  return stack;
}

// Whether every stack fits at once: each is tried on a copy of the back pack that already holds the ones before it,
// so two stacks that would each fit alone but not together are refused.
bool AllStacksFit(const ItemContainer& backPack, const std::vector<int>& ids, const std::vector<int>& nums) {
  // Same size and kind as the real bag, so slot i here stands for slot i there.
  ItemContainer trial(backPack.ContainerSize(), backPack.ContainerType());
  for (int i = 0; i < backPack.ContainerSize(); ++i)
    if (auto slot = backPack.GetItemByIndex(i)) trial.SetItemByIndex(i, *slot);
  size_t count = std::min(ids.size(), nums.size());
  for (size_t i = 0; i < count; ++i) {
    // With one slot free and two unstackable items on offer, the first passes and takes the slot
    // in the trial, so the second is refused here.
    if (!trial.IsContainerHaveEnoughSize(ids[i], nums[i])) return false;
    if (ids[i] == GameDefine::GoldItemId || ids[i] == GameDefine::DiamondItemId) continue;  // money is paid out
    ItemDataGameData stack = NewStack(ids[i], nums[i]);
    trial.AddItem(stack);
  }
  return true;
}
}  // namespace

void ShopItemLogic::Describe(engine::Fields<ShopItemLogic>& fields) {
  fields.Optional("SoldOutRoot", &ShopItemLogic::SoldOutRoot);
  fields.Optional("IconPic", &ShopItemLogic::IconPic);
  fields.Optional("NumLabel", &ShopItemLogic::NumLabel);
  fields.Optional("CostLabel", &ShopItemLogic::CostLabel);
  fields.Optional("NameLabel", &ShopItemLogic::NameLabel);
  fields.Optional("CostIconPic", &ShopItemLogic::CostIconPic);
  fields.Handler("OnClickBtn", &ShopItemLogic::OnClickBtn);
}

void ShopItemLogic::Reset(std::shared_ptr<ShopDataGameData> curData) {
  CurData = std::move(curData);
  if (!CurData || !CurData->Data) return;
  ShopData& row = *CurData->Data;
  if (SoldOutRoot) SoldOutRoot->SetActive(CurData->IsSoldOut);
  if (IconPic) IconPic->SetSpriteName(row.Icon_ID);
  // Only the first entry of a bundle is shown: counts of 3 and 5 draw "X3".
  if (NumLabel) NumLabel->SetText(row.ItemNumList().empty() ? "" : "X" + std::to_string(row.ItemNumList().front()));
  if (CostLabel) CostLabel->SetText(std::to_string(row.Cost_Num));
  if (CostIconPic)
    CostIconPic->SetSpriteName(row.Cost_Type == PlayerDataManager::kCostDiamond ? kDiamondIcon : kGoldIcon);
  if (NameLabel) {
    auto item = row.ItemIdList().empty() ? nullptr : DataManager::GetItemDataById(row.ItemIdList().front());
    NameLabel->SetText(item ? item->ItemNameS() : "");
  }
}

void ShopItemLogic::OnClickBtn() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!CurData || !CurData->Data || !player) return;
  ShopData& row = *CurData->Data;
  // Room is checked before payment, so a full bag costs the player nothing.
  if (row.Type == kBoosterType && !AllStacksFit(*player->BackPackContainer(), row.ItemIdList(), row.ItemNumList())) {
    MessageBoxLogic::OpenOKBox(kBagFullText, kBagFullTitle, nullptr);
    return;
  }
  if (!player->Consume(row.Cost_Type, row.Cost_Num)) return;
  if (row.Type == kBoosterType)
    DeliverBooster();
  else if (row.Type == kMailBoxType)
    DeliverByMail();
  // The mark is set on the shared offer record, not on the cell, so it shows again whenever that
  // record is drawn.
  CurData->IsSoldOut = true;
  Reset(CurData);
}

// Adds the stacks in the order AllStacksFit tried them, which is why the outcome of AddItem is not
// looked at here.
void ShopItemLogic::DeliverBooster() {
  PlayerDataManager& player = *GameManager::CurPlayerData();
  ShopData& row = *CurData->Data;
  const auto& ids = row.ItemIdList();
  const auto& nums = row.ItemNumList();
  for (size_t i = 0; i < std::min(ids.size(), nums.size()); ++i) {
    ItemDataGameData stack = NewStack(ids[i], nums[i]);
    player.BackPackContainer()->AddItem(stack);
    GetItemTipLogic::GetItem(ids[i], nums[i], false);
  }
  // Paid for is kept: the money is saved at once, so the goods are too.
  LocalDataSaveManager::SetContainerData();
  UIManager::UpdateBackPackUI();
}

void ShopItemLogic::DeliverByMail() {
  PlayerDataManager& player = *GameManager::CurPlayerData();
  ShopData& row = *CurData->Data;
  player.ReceiveMail(row.Mail_Id, row.ItemIdList(), row.ItemNumList(), true);
  LocalDataSaveManager::SetMailData();
  GameManager* game = GameManager::Instance();
  // The mailbox icon is refreshed only if the current scene has that building; the mail itself has
  // been received and saved by then.
  if (const auto& manager = game ? game->CurSceneManager() : nullptr) {
    auto target = manager->GetTargetItemObjByType(0, kMailboxBuildingFunction);
    if (auto* building = dynamic_cast<BuildingItemObj*>(target.Get()))
      if (InSceneIcon* icon = building->ProduceBtn(); icon && icon->IconPic)
        icon->IconPic->SetSpriteName(player.GetMailPic());
  }
  SystemTipRootLogic::ShowTips(DataManager::GetTextById(kGoodsSentText));
}
