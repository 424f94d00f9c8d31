/*
 * Runs the loot window, which moves stacks from an opened box to the back pack. Reset stores the
 * box as the player's current box container, and from then on every handler reads both containers
 * from the player data instead of keeping its own copy. Handlers that change a container end in
 * Refresh, which performs a pending sort and lets ContainerWindowTools redraw both grids and
 * reselect the chosen cell. Closing looks at the box before the window goes, because OnDisable
 * hands the container back.
 */
#include "game/ui_inventory/BoxRootLogic.h"

#include "engine/object/ComponentType.h"
#include "engine/widget/Label.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/GetItemTipLogic.h"
#include "game/ui/IconMessageBoxLogic.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/ContainerWindowTools.h"
#include "game/ui_inventory/ItemPackLogic.h"
#include "game/ui_inventory/ItemRootLogic.h"
#include "game/world/SceneItemObj.h"
#include "game/world/SceneManager.h"

namespace {

constexpr int kBagFullText = 2001;
constexpr const char* kDeleteTitle = "DELETE";
constexpr const char* kDeleteText = "YOU SURE YOU WANNA DELETE?";
// Title for a box whose name BoxName cannot find.
constexpr const char* kDefaultTitle = "Loot";

}  // namespace

void BoxRootLogic::Describe(engine::Fields<BoxRootLogic>& fields) {
  fields.Required("BackPackRoot", &BoxRootLogic::BackPackRoot);
  fields.Required("BoxRoot", &BoxRootLogic::BoxRoot);
  fields.Optional("TakeAllBtnRoot", &BoxRootLogic::TakeAllBtnRoot);
  fields.Optional("CloseBtnRoot", &BoxRootLogic::CloseBtnRoot);
  fields.Optional("CloseBtnPic", &BoxRootLogic::CloseBtnPic);
  fields.Optional("TitleLabel", &BoxRootLogic::TitleLabel);
  fields.Handler("OnClickTakeAllBtn", &BoxRootLogic::OnClickTakeAllBtn);
  fields.Handler("OnClickSortBtn", &BoxRootLogic::OnClickSortBtn);
  fields.Handler("OnClickDeleteBtn", &BoxRootLogic::OnClickDeleteBtn);
  fields.Handler("OnClickCloseBtn", &BoxRootLogic::OnClickCloseBtn);
}

void BoxRootLogic::OnFirstFrame() { ContainerWindowTools::ListenToCells(this, BackPackRoot.Get(), BoxRoot.Get()); }

void BoxRootLogic::OnEnable() {
  ContainerWindowTools::Pause();
  // The next Refresh sorts the back pack once and clears the flag.
  sortFlag = true;
}

void BoxRootLogic::OnDisable() { ContainerWindowTools::Close(); }

void BoxRootLogic::Reset(std::shared_ptr<ItemContainer> curBoxContainer, int npcId) {
  mNpcId = npcId;
  // A choice from the previous box must not be reselected on the new contents.
  mCurChooseItem.Reset();
  // Has to come before Refresh, which draws whatever box the player data currently holds.
  PlayerData().SetCurBoxContainer(std::move(curBoxContainer));
  if (TitleLabel) {
    std::string name = BoxName(npcId);
    TitleLabel->SetText(name.empty() ? kDefaultTitle : name);
  }
  Refresh();
}

// Searches the current scene's objects for the id. An empty result covers the id -1, a missing
// game or scene manager, no match, and a match without a building row; Reset then shows the
// default title.
std::string BoxRootLogic::BoxName(int id) {
  if (id == -1 || !GameManager::Exists()) return "";
  auto manager = GameManager::Instance()->CurSceneManager();
  if (!manager) return "";
  for (const auto& obj : manager->CurSceneItemObjList) {
    // An object with the right id but no data is passed over and the search goes on; the first
    // match with data ends it.
    if (!obj || obj->ID != id || !obj->CurData()) continue;
    const auto& building = obj->CurData()->GetBuildingData();
    return building ? building->Name : "";
  }
  return "";
}

void BoxRootLogic::Refresh() {
  if (!GameManager::Exists()) return;
  // The sort runs before the redraw because it drops the choice; Redraw then receives null and
  // reselects nothing.
  if (sortFlag) {
    sortFlag = false;
    OnClickSortBtn();
  }
  ContainerWindowTools::Redraw(PlayerData(), BackPackRoot.Get(), BoxRoot.Get(), mCurChooseItem.Get());
}

void BoxRootLogic::SetCurChooseItem(ItemRootLogic* item) { mCurChooseItem = item; }

void BoxRootLogic::OnClickItem(ItemRootLogic* item) {
  auto record = ContainerWindowTools::RecordOf(item);
  // RecordOf returns null for a null item, so past this line item can be used without another
  // test.
  if (!record || record->IsEmpty()) return;
  if (mCurChooseItem) mCurChooseItem->UnSelectItem();
  mCurChooseItem = item;
  item->SelectItem();
}

void BoxRootLogic::OnDoubleClickItem(ItemRootLogic* item) {
  auto record = ContainerWindowTools::RecordOf(item);
  // Only stacks in the box react; a double tap on a back pack cell does nothing.
  if (!record || record->IsEmpty() || record->ContainerType() != ITEM_CONTAINER_TYPE::BOX) return;
  const auto& bag = PlayerData().BackPackContainer();
  if (!bag || !bag->IsContainerHaveEnoughSize(*record)) return;
  // These three are read before the move, since ForceAddItem can change or empty the record.
  bool wasInBag = record->IsInBag();
  int itemId = record->ItemId();
  int before = record->StackNum();
  bag->ForceAddItem(*record, 0);
  // With 20 before and 5 left in the box, 15 moved. An emptied record counts as the full 20,
  // without reading its stack number again.
  int moved = record->IsEmpty() ? before : before - record->StackNum();
  if (!wasInBag && moved > 0) GetItemTipLogic::GetItem(itemId, moved, true);
  Refresh();
}

void BoxRootLogic::OnClickTakeAllBtn() {
  PlayerDataManager& player = PlayerData();
  const auto& bag = player.BackPackContainer();
  const auto& box = player.CurBoxContainer();
  if (bag && box) {
    bool anyItem = false;
    bool anyWhole = false;
    // Goes by slot, so gaps and empty records are skipped. Each stack is offered in slot order,
    // and a stack that does not fit does not stop the later ones from being tried.
    for (int i = 0; i < box->ContainerSize(); ++i) {
      auto record = box->GetItemByIndex(i);
      if (!record || record->IsEmpty()) continue;
      anyItem = true;
      bool wasInBag = record->IsInBag();
      int itemId = record->ItemId();
      int before = record->StackNum();
      bool whole = bag->ForceAddItem(*record, 0);
      anyWhole = anyWhole || whole;
      // What did move counts as found even when the rest of the stack stays behind in the box.
      int moved = whole ? before : before - record->StackNum();
      if (!wasInBag && moved > 0) GetItemTipLogic::GetItem(itemId, moved, true);
    }
    // The message depends on whole stacks: if the only stack is 20 and 8 of it move, the tip
    // reports 8 and the bag-full text still appears. An empty box shows no message.
    if (anyItem && !anyWhole) SystemTipRootLogic::ShowTips(DataManager::GetTextById(kBagFullText));
  }
  Refresh();
  CheckTutorialEvent(TUTORIAL_STEP::CLICK_TAKE_ALL_BTN);
}

void BoxRootLogic::OnClickSortBtn() {
  const auto& bag = PlayerData().BackPackContainer();
  if (!BackPackRoot || !bag) return;
  // The sort puts other stacks under the cells: the choice goes with it.
  if (mCurChooseItem) mCurChooseItem->UnSelectItem();
  mCurChooseItem.Reset();
  // The grid gets the current list first, so its own sort handler works on up-to-date contents.
  BackPackRoot->Reset(bag->ItemList(), bag);
  BackPackRoot->OnClickSortBtn();
}

void BoxRootLogic::OnClickDeleteBtn() {
  auto record = ContainerWindowTools::RecordOf(mCurChooseItem.Get());
  if (!record || record->IsEmpty()) return;
  engine::Ref<BoxRootLogic> self(this);
  // The id is remembered beside the record because the record can hold a different stack by the
  // time the player answers; DeleteIfUnchanged compares the two.
  int askedUUId = record->UUId;
  auto onYes = [self, record, askedUUId] {
    // The player data is reached through the window, so nothing is deleted once the window is
    // gone.
    if (!self) return;
    ContainerWindowTools::DeleteIfUnchanged(self->PlayerData(), record, askedUUId);
    self->mCurChooseItem.Reset();
    self->Refresh();
  };
  const auto& row = record->GetItemData();
  IconMessageBoxLogic::ShowBox(kDeleteTitle, kDeleteText, row ? row->BackPackIcon : "", true, onYes, nullptr,
                               record->StackNum(), true, true);
}

void BoxRootLogic::OnClickCloseBtn() {
  const auto& box = PlayerData().CurBoxContainer();
  // The container is checked before CloseUI, because OnDisable clears it. A loot box with one item
  // left stays on the map, and a box with id -1 is never removed here.
  if (mNpcId != -1 && box && box->GetItemCount() == 0) {
    // An NPC's loot box carries the NPC's id: the emptied loot leaves the map with the body.
    if (auto manager = GetGameManager()->CurSceneManager()) {
      manager->RecycleNpcById(mNpcId);
      manager->RecycleSceneItemById(mNpcId);
    }
  }
  CheckTutorialEvent(TUTORIAL_STEP::CLOSE_BOX_UI);
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::BoxRoot);
}
