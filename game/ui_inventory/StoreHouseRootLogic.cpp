/*
 * Runs the storehouse window, with the back pack on one side and one storehouse page on the other.
 * Reset chooses the page, makes it the player's current box container and ends in Refresh, which
 * redraws the tabs and both sides; later actions such as sorting or double-clicking work on that
 * current container. One cell at most is remembered as chosen, and it is dropped when the stacks
 * under the cells change places. Buying a page and deleting a stack go through a question box, so
 * their callbacks check the state again when the answer comes.
 */
#include "game/ui_inventory/StoreHouseRootLogic.h"

#include "engine/object/ComponentType.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/DataManager.h"
#include "game/core/text/TextFormat.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui/ShowParts.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/ContainerWindowTools.h"
#include "game/ui_inventory/ItemPackLogic.h"
#include "game/ui_inventory/ItemRootLogic.h"
#include "game/ui_inventory/StoreHouseTopBtnLine.h"

namespace {

constexpr int kDeleteTitleText = 5005;
constexpr int kDeleteQuestionText = 5006;
constexpr int kBuyPageTitleText = 5007;
constexpr int kBuyPageQuestionText = 5008;  // "{0}" is the price

}  // namespace

void StoreHouseRootLogic::Describe(engine::Fields<StoreHouseRootLogic>& fields) {
  fields.Required("BackPackRoot", &StoreHouseRootLogic::BackPackRoot);
  fields.Required("BoxRoot", &StoreHouseRootLogic::BoxRoot);
  fields.Optional("TopBtnObj", &StoreHouseRootLogic::TopBtnObj);
  fields.Handler("OnClickBox1Btn", &StoreHouseRootLogic::OnClickBox1Btn);
  fields.Handler("OnClickBox2Btn", &StoreHouseRootLogic::OnClickBox2Btn);
  fields.Handler("OnClickBox3Btn", &StoreHouseRootLogic::OnClickBox3Btn);
  fields.Handler("OnClickBox4Btn", &StoreHouseRootLogic::OnClickBox4Btn);
  fields.Handler("UnlockStoreHouse", &StoreHouseRootLogic::UnlockStoreHouse);
  fields.Handler("OnClickSortBtn", &StoreHouseRootLogic::OnClickSortBtn);
  fields.Handler("OnClickDeleteBtn", &StoreHouseRootLogic::OnClickDeleteBtn);
  fields.Handler("OnClickCloseBtn", &StoreHouseRootLogic::OnClickCloseBtn);
}

void StoreHouseRootLogic::OnFirstFrame() {
  ContainerWindowTools::ListenToCells(this, BackPackRoot.Get(), BoxRoot.Get());
}

void StoreHouseRootLogic::OnEnable() {
  ContainerWindowTools::Pause();
  // Marks the next Reset as the first since opening. Only that one sorts the back pack; turning
  // pages later leaves its order alone.
  sortFlag = true;
}

void StoreHouseRootLogic::OnDisable() { ContainerWindowTools::Close(); }

void StoreHouseRootLogic::Reset(int index) {
  if (!GameManager::Exists()) return;
  PlayerDataManager& player = PlayerData();
  const auto& pages = player.StoreHouseContainer();
  // A page that does not exist is refused before anything changes, so the window stays on the page
  // it had.
  if (index < 0 || index >= static_cast<int>(pages.size())) return;
  // Another page puts other stacks under the cells: the choice goes.
  if (index != mCurIndex || player.CurBoxContainer() != pages[index]) mCurChooseItem.Reset();
  mCurIndex = index;
  player.SetCurBoxContainer(pages[index]);
  if (sortFlag) {
    sortFlag = false;
    // Sorting moves stacks between cells, so a remembered cell could end up pointing at another
    // item.
    mCurChooseItem.Reset();
    const auto& bag = player.BackPackContainer();
    if (BackPackRoot && bag) {
      BackPackRoot->Reset(bag->ItemList(), bag);
      BackPackRoot->OnClickSortBtn();
    }
  }
  Refresh();
}

void StoreHouseRootLogic::Refresh() {
  if (!GameManager::Exists()) return;
  SetTopBtn();
  ContainerWindowTools::Redraw(PlayerData(), BackPackRoot.Get(), BoxRoot.Get(), mCurChooseItem.Get());
}

// There is one strip per current tab, and only the strip for mCurIndex is switched on. Its other
// tabs show a label when bought and a picture when locked: with 2 pages bought and tab 0 current,
// tab 1 shows its label and tabs from 2 on show the picture.
void StoreHouseRootLogic::SetTopBtn() {
  int bought = PlayerData().StoreHouseContainerNum();
  for (int i = 0; i < static_cast<int>(TopBtnObj.size()); ++i) {
    StoreHouseTopBtnLine* strip = TopBtnObj[i].Get();
    if (!strip) continue;
    strip->GetObject().SetActive(i == mCurIndex);
    if (i != mCurIndex) continue;
    for (int k = 0; k < ItemContainer::STOREHOUSE_MAX_NUM; ++k) {
      if (k == mCurIndex) continue;  // the current tab is drawn by the strip itself
      bool open = k < bought;
      // Both lists are checked for length separately, since a strip may carry fewer labels or
      // pictures than there are tabs.
      if (k < static_cast<int>(strip->BtnLabel.size())) Show(strip->BtnLabel[k], open);
      if (k < static_cast<int>(strip->BtnPic.size())) Show(strip->BtnPic[k], !open);
    }
  }
}

void StoreHouseRootLogic::SetCurChooseItem(ItemRootLogic* item) { mCurChooseItem = item; }

void StoreHouseRootLogic::OnClickItem(ItemRootLogic* item) {
  if (!ContainerWindowTools::RecordOf(item)) return;
  // The old cell is unselected first, so pressing the chosen cell again leaves it selected.
  if (mCurChooseItem) mCurChooseItem->UnSelectItem();
  mCurChooseItem = item;
  item->SelectItem();
}

// Sends a stack to the opposite side. The record's own container type tells which side it lies on:
// from the back pack it goes to the open page, from a box to the back pack. If the other side
// lacks room nothing is added, and the window is redrawn either way.
void StoreHouseRootLogic::OnDoubleClickItem(ItemRootLogic* item) {
  auto record = ContainerWindowTools::RecordOf(item);
  if (!record || record->IsEmpty()) return;
  PlayerDataManager& player = PlayerData();
  const auto& bag = player.BackPackContainer();
  const auto& page = player.CurBoxContainer();
  if (!bag || !page) return;
  if (record->ContainerType() == ITEM_CONTAINER_TYPE::BACK_PACK) {
    if (page->IsContainerHaveEnoughSize(*record)) page->ForceAddItem(*record, 0);
  } else if (record->ContainerType() == ITEM_CONTAINER_TYPE::BOX) {
    if (bag->IsContainerHaveEnoughSize(*record)) bag->ForceAddItem(*record, 0);
  }
  Refresh();
}

// Indexes start at 0, so with 2 pages bought index 1 opens its page, while index 2 leads to the
// purchase offer.
void StoreHouseRootLogic::ShowOrOffer(int index) {
  if (PlayerData().StoreHouseContainerNum() > index)
    Reset(index);
  else
    UnlockStoreHouse();
}

void StoreHouseRootLogic::OnClickBox1Btn() {
  if (PlayerData().StoreHouseContainerNum() > 0) Reset(0);
}
void StoreHouseRootLogic::OnClickBox2Btn() { ShowOrOffer(1); }
void StoreHouseRootLogic::OnClickBox3Btn() { ShowOrOffer(2); }
void StoreHouseRootLogic::OnClickBox4Btn() { ShowOrOffer(3); }

void StoreHouseRootLogic::UnlockStoreHouse() {
  // Pages are sold in order: whichever locked tab was pressed, the next page is the one offered.
  int index = PlayerData().StoreHouseContainerNum();
  if (index >= ItemContainer::STOREHOUSE_MAX_NUM) return;
  // Being constexpr, the price can be used inside the callback without being captured.
  constexpr int price = GameDefine::UnlockStoreHouseDiamond;
  // The question box can outlive this window, so the callback holds a Ref it can test instead of a
  // bare pointer.
  engine::Ref<StoreHouseRootLogic> self(this);
  auto onYes = [self, index] {
    if (!self) return;
    PlayerDataManager& player = self->PlayerData();
    if (player.StoreHouseContainerNum() != index) return;  // bought meanwhile
    if (!player.ConsumeDiamond(price)) return;             // the shop has opened on its diamond page
    player.AddStoreHouse(index);
    // Reset refuses an index that has no page, so this has to follow AddStoreHouse.
    self->Reset(index);
  };
  std::string text = TextFormat::Format(DataManager::GetTextById(kBuyPageQuestionText), {price});
  MessageBoxLogic::OpenOKCancelBox(text, DataManager::GetTextById(kBuyPageTitleText), onYes, nullptr);
}

void StoreHouseRootLogic::OnClickSortBtn() {
  const auto& page = PlayerData().CurBoxContainer();
  if (!BoxRoot || !page) return;
  // The highlight is removed while the choice is still known; after the sort another stack may lie
  // under that cell.
  if (mCurChooseItem) mCurChooseItem->UnSelectItem();
  mCurChooseItem.Reset();
  BoxRoot->Reset(page->ItemList(), page);
  BoxRoot->OnClickSortBtn();
}

void StoreHouseRootLogic::OnClickDeleteBtn() {
  auto record = ContainerWindowTools::RecordOf(mCurChooseItem.Get());
  if (!record || record->IsEmpty()) return;
  engine::Ref<StoreHouseRootLogic> self(this);
  // Copied when the question is asked, so that the answer can be matched against the stack the
  // player saw, even if the record holds something else by then.
  int askedUUId = record->UUId;
  auto onYes = [self, record, askedUUId] {
    if (!self) return;
    ContainerWindowTools::DeleteIfUnchanged(self->PlayerData(), record, askedUUId);
    self->mCurChooseItem.Reset();
    // Goes through Reset instead of Refresh, which also makes this window's page the current box
    // container again.
    self->Reset(self->mCurIndex);
  };
  MessageBoxLogic::OpenOKCancelBox(DataManager::GetTextById(kDeleteQuestionText),
                                   DataManager::GetTextById(kDeleteTitleText), onYes, nullptr);
}

void StoreHouseRootLogic::OnClickCloseBtn() {
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::StoreHouseRoot);
}
