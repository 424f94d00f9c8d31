/*
 * Drives the back pack window around one chosen cell, which both grids share and which the action
 * and delete handlers work on. OnFirstFrame wires the cells to OnClickItem and OnDoubleClickItem;
 * these move the choice and let UpdateActBtn set the button from ActionFor. A press works the
 * action out afresh, hands the record to the main player and ends in Reset, which redraws both
 * grids from the player's containers. The choice is a cell and not an item, so a sort or a change
 * of view drops it through LetGoOfChoice.
 */
#include "game/ui_inventory/BackPackRootLogic.h"

#include "engine/time/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemContainerTools.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/IconMessageBoxLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/ItemPackLogic.h"
#include "game/ui_inventory/ItemRootLogic.h"
#include "game/ui_inventory/ModelUIRootLogic.h"

namespace {

constexpr const char* kUnfixText = "UNFIX";
constexpr const char* kUseText = "USE";
constexpr const char* kEquipText = "EQUIP";
constexpr const char* kDeleteTitle = "DELETE";
constexpr const char* kDeleteQuestion = "YOU SURE YOU WANNA DELETE?";

using Slot = std::shared_ptr<ItemDataGameData>;

/// What the action button does for the chosen record.
enum class Action { NONE, UNFIX, USE, EQUIP };

// The container is tested before the kind of item, so whatever sits in the equipment pack can only
// be taken off: a potion gives USE in the back pack but UNFIX once it is in EQUIP_PACK. Outside
// that pack, items that are not of type EQUIP give NONE.
Action ActionFor(const Slot& record) {
  if (!record || record->IsEmpty()) return Action::NONE;
  if (record->ContainerType() == ITEM_CONTAINER_TYPE::EQUIP_PACK) return Action::UNFIX;
  if (record->GetItemData()->ItemTypeE() != ITEM_TYPE::EQUIP) return Action::NONE;
  const std::shared_ptr<EquipData>& equip = record->GetEquipData();
  // An item of type EQUIP without an equipment row counts as a cold weapon and so ends up as
  // EQUIP.
  WEAPON_TYPE type = equip ? equip->WeaponTypeE() : WEAPON_TYPE::COLD_WEAPON;
  return type == WEAPON_TYPE::POTION || type == WEAPON_TYPE::TRAP ? Action::USE : Action::EQUIP;
}

// May be null, so each caller tests the result before using it.
MainPlayerCtl* Hero() { return ObjManager::MainPlayer().Get(); }

}  // namespace

void BackPackRootLogic::Describe(engine::Fields<BackPackRootLogic>& fields) {
  fields.Required("BackPackRoot", &BackPackRootLogic::BackPackRoot);
  fields.Optional("PlayerModelUIRoot", &BackPackRootLogic::PlayerModelUIRoot);
  fields.Optional("ActBtnLabel", &BackPackRootLogic::ActBtnLabel);
  fields.Optional("ActBtn", &BackPackRootLogic::ActBtn);
  fields.Optional("ActBtnRootWidget", &BackPackRootLogic::ActBtnRootWidget);
  fields.Optional("CloseRootWidget", &BackPackRootLogic::CloseRootWidget);
  fields.Optional("CloseBtnWidget", &BackPackRootLogic::CloseBtnWidget);
  fields.Handler("OnClickActionBtn", &BackPackRootLogic::OnClickActionBtn);
  fields.Handler("OnClickSortBtn", &BackPackRootLogic::OnClickSortBtn);
  fields.Handler("OnClickDeleteBtn", &BackPackRootLogic::OnClickDeleteBtn);
  fields.Handler("OnClickCloseBtn", &BackPackRootLogic::OnClickCloseBtn);
  fields.Handler("OnClickGoldBtn", &BackPackRootLogic::OnClickGoldBtn);
  fields.Handler("OnClickDiamondBtn", &BackPackRootLogic::OnClickDiamondBtn);
}

void BackPackRootLogic::OnFirstFrame() {
  // The grids keep these callbacks, so they hold a Ref and test it at each call instead of relying
  // on a bare this.
  engine::Ref<BackPackRootLogic> self(this);
  auto click = [self](ItemRootLogic* item) {
    if (self) self->OnClickItem(item);
  };
  auto doubleClick = [self](ItemRootLogic* item) {
    if (self) self->OnDoubleClickItem(item);
  };
  if (BackPackRoot) {
    BackPackRoot->Init(click, doubleClick);
    // Another view puts other slots under the same cells, so the choice cannot be carried over.
    BackPackRoot->onViewChanged = [self] {
      if (self) self->LetGoOfChoice();
    };
  }
  if (PlayerModelUIRoot) PlayerModelUIRoot->Init(click, doubleClick);
}

void BackPackRootLogic::OnEnable() {
  engine::Time::SetTimeScale(0.0f);
  // Arms a single sort, which the next RefreshBackPack carries out; later refreshes during the
  // same opening keep the order they find.
  sortFlag = true;
}

void BackPackRootLogic::OnDisable() {
  // The scale goes back to 1 whatever it was before the window opened.
  engine::Time::SetTimeScale(1.0f);
  if (CtlBtnLogic::IsActive()) CtlBtnLogic::Instance()->Refresh();
}

// Both grids are redrawn before the chosen cell is looked at, because its record may have been
// used up or moved by then. The final UpdateActBtn covers the cases where no click is repeated:
// with an empty cell or no choice the button is switched off.
void BackPackRootLogic::Reset() {
  RefreshBackPack();
  RefreshEquipPack();
  if (ItemRootLogic* chosen = CurChooseItem(); chosen && chosen->ItemGameData() && !chosen->ItemGameData()->IsEmpty())
    chosen->OnClickItem();
  UpdateActBtn();
}

void BackPackRootLogic::RefreshBackPack() {
  if (sortFlag) {
    // Cleared before the sort runs, so one opening sorts once. The sort also drops the choice, so
    // a Reset that sorts has no cell to click again.
    sortFlag = false;
    OnClickSortBtn();
  }
  const auto& backpack = PlayerData().BackPackContainer();
  if (BackPackRoot && backpack) BackPackRoot->Reset(backpack->ItemList(), backpack);
}

void BackPackRootLogic::RefreshEquipPack() {
  const auto& equipPack = PlayerData().EquipPackContainer();
  if (PlayerModelUIRoot && equipPack) PlayerModelUIRoot->Reset(equipPack->ItemList(), true, true);
}

void BackPackRootLogic::UpdateActBtn() {
  ItemRootLogic* chosen = CurChooseItem();
  Action action = ActionFor(chosen ? chosen->ItemGameData() : nullptr);
  if (ActBtn) ActBtn->SetIsEnabled(action != Action::NONE);
  if (!ActBtnLabel) return;
  // NONE also reads as USE here; the disabled button is what tells the two apart.
  ActBtnLabel->SetText(action == Action::UNFIX ? kUnfixText : action == Action::EQUIP ? kEquipText : kUseText);
}

void BackPackRootLogic::OnClickItem(ItemRootLogic* item) {
  // A tap on an empty cell leaves the earlier choice and its highlight in place.
  if (!item || !item->ItemGameData() || item->ItemGameData()->IsEmpty()) return;
  // The old cell is released before the new one is stored. Tapping the chosen cell again therefore
  // unselects and reselects it, and it stays chosen.
  if (ItemRootLogic* previous = CurChooseItem()) previous->UnSelectItem();
  SetCurChooseItem(item);
  item->SelectItem();
  UpdateActBtn();
  CheckTutorialEvent(TUTORIAL_STEP::CLICK_ITEM);
}

void BackPackRootLogic::OnDoubleClickItem(ItemRootLogic* item) {
  if (!item || !item->ItemGameData() || item->ItemGameData()->IsEmpty()) return;
  if (ItemRootLogic* previous = CurChooseItem()) previous->UnSelectItem();
  SetCurChooseItem(item);
  item->SelectItem();
  UpdateActBtn();
  // The button's state was just set for this item by UpdateActBtn, so it decides whether the
  // double tap acts. If the window has no ActBtn, a double tap only chooses.
  if (ActBtn && ActBtn->IsEnabled()) OnClickActionBtn();
}

void BackPackRootLogic::OnClickActionBtn() {
  ItemRootLogic* chosen = CurChooseItem();
  // The shared pointer is copied, so the record stays alive while the player's methods move items
  // about.
  Slot record = chosen ? chosen->ItemGameData() : nullptr;
  Action action = ActionFor(record);
  // An empty cell or a material does nothing, whatever state the button was left in.
  if (action == Action::NONE) return;
  MainPlayerCtl* hero = Hero();
  if (action == Action::UNFIX) {
    if (hero) hero->UnEquipItem(record, nullptr, false);
  } else if (action == Action::USE) {
    if (hero) hero->UseItem(record);
  } else {
    if (hero) hero->EquipItem(record, nullptr);
    CheckTutorialEvent(TUTORIAL_STEP::CLICK_EQUIP_BTN);
  }
  Reset();
}

void BackPackRootLogic::OnClickSortBtn() {
  const auto& backpack = PlayerData().BackPackContainer();
  if (!backpack) return;
  // Sorts the container's own list in place, so the new order is the player's data and not just a
  // view of it. The grid is redrawn from it before the choice is dropped.
  ItemContainerTools::SortItemList(backpack->ItemList());
  if (BackPackRoot) BackPackRoot->Reset(backpack->ItemList(), backpack);
  LetGoOfChoice();
}

void BackPackRootLogic::LetGoOfChoice() {
  // The cells now show other slots: a choice made before would point at whatever moved under it.
  if (ItemRootLogic* chosen = CurChooseItem()) chosen->UnSelectItem();
  SetCurChooseItem(nullptr);
  UpdateActBtn();
}

void BackPackRootLogic::OnClickDeleteBtn() {
  // Deleting is refused until the start tutorial is finished.
  if (!GetGameManager() || !GetGameManager()->IsTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL)) return;
  ItemRootLogic* chosen = CurChooseItem();
  Slot record = chosen ? chosen->ItemGameData() : nullptr;
  if (!record || record->IsEmpty()) return;
  engine::Ref<BackPackRootLogic> self(this);
  IconMessageBoxLogic::ShowBox(
      kDeleteTitle, kDeleteQuestion, record->GetItemData()->BackPackIcon, true,
      [self, record] {
        // The container kind is read when the player confirms, not when the question is asked. A
        // worn item goes through the player's UnEquipItem, others straight out of the container of
        // their kind.
        if (record->ContainerType() == ITEM_CONTAINER_TYPE::EQUIP_PACK) {
          if (MainPlayerCtl* hero = Hero()) hero->UnEquipItem(record, nullptr, true);
        } else if (GameManager* game = GameManager::Instance()) {
          if (auto container = game->PlayerData().GetItemContainerByType(record->ContainerType()))
            container->RemoveItem(*record);
        }
        // The item is removed even if the window has gone by now; only the redraw needs the
        // window.
        if (!self) return;
        // Cleared before Reset so that Reset does not click the deleted item's cell again.
        self->SetCurChooseItem(nullptr);
        self->Reset();
      },
      nullptr, record->StackNum(), true, true);
}

void BackPackRootLogic::OnClickCloseBtn() {
  SetCurChooseItem(nullptr);
  CheckTutorialEvent(TUTORIAL_STEP::CLICK_CLOSE_BACKPACK_BTN);
  if (UIManager* manager = UIManager::Instance()) manager->CloseUI(UIInfo::BackPackRoot);
}

// Does nothing unless the window is active; IsActive is asked first, so Instance is only
// dereferenced for an active window. The two methods below work the same way.
void BackPackRootLogic::UpdateHp(int newVal, int curVal) {
  if (IsActive() && Instance()->PlayerModelUIRoot) Instance()->PlayerModelUIRoot->UpdateHPUI(newVal, curVal);
}

void BackPackRootLogic::UpdateHungry(int newVal, int curVal) {
  if (IsActive() && Instance()->PlayerModelUIRoot) Instance()->PlayerModelUIRoot->UpdateHungryUI(newVal, curVal);
}

void BackPackRootLogic::UpdateThirsty(int newVal, int curVal) {
  if (IsActive() && Instance()->PlayerModelUIRoot) Instance()->PlayerModelUIRoot->UpdateThirstyUI(newVal, curVal);
}

ItemRootLogic* BackPackRootLogic::CurChooseItem() const { return mCurChooseItem.Get(); }

// Only stores the cell. Highlight and action button stay as they are, so callers that need them
// changed call UnSelectItem, SelectItem or UpdateActBtn themselves.
void BackPackRootLogic::SetCurChooseItem(ItemRootLogic* item) { mCurChooseItem = item; }
