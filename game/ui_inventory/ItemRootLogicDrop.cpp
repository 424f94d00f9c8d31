// The drop rules of the item cells: what happens when a dragged cell is let go over another cell or a drop area.

#include "engine/object/Object.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/GetItemTipLogic.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/BoxRootLogic.h"
#include "game/ui_inventory/ItemRootLogic.h"
#include "game/ui_inventory/StoreHouseRootLogic.h"

#include <memory>
#include <string_view>

namespace {

using Slot = std::shared_ptr<ItemDataGameData>;
using Container = std::shared_ptr<ItemContainer>;

constexpr int kDeleteTitleText = 5005;
constexpr int kDeleteQuestionText = 5006;
// These names are compared with the whole name of the object the cell is dropped on, so a drop
// area in the layout must be named exactly like this, or the drop ends in DropTail with nothing
// moved.
constexpr std::string_view kDeleteArea = "D";
constexpr std::string_view kBoxArea = "Box";
constexpr std::string_view kBackPackArea = "B";
constexpr std::string_view kEquipArea = "E";

// An item without table data counts as not being equipment. The equip branch of DropOnto relies on
// this test when it reads SubType right after it.
bool IsEquipment(const ItemDataGameData& item) {
  return item.GetItemData() && item.GetItemData()->ItemTypeE() == ITEM_TYPE::EQUIP;
}

/// What the got-item line needs of a stack before it moves: the line (which also counts towards a gathering task)
/// is given only what really left, and only for a stack that was never in the back pack.
struct GotItemTip {
  // Build this before the move: the move can change the stack itself, and its count and in-bag
  // flag would then no longer be those from before the drop.
  explicit GotItemTip(const ItemDataGameData& stack)
      : itemId(stack.ItemId()), count(stack.StackNum()), isNew(!stack.IsInBag()), uuid(stack.UUId) {}
  /// Shows the line for what of the stack is gone from its slot.
  void Moved(const ItemDataGameData& stack) const {
    if (!isNew) return;
    // If the slot now holds another stack or item, nothing of the old one is left and the whole
    // count has moved. With 10 before and 4 of the same stack still there, the line reports 6; if
    // nothing moved, the difference is 0 and no line appears.
    int left = stack.UUId == uuid && stack.ItemId() == itemId ? stack.StackNum() : 0;
    if (count - left > 0) GetItemTipLogic::GetItem(itemId, count - left, true);
  }
  int itemId;
  int count;
  bool isNew;
  int uuid;
};

/// Drops within one container: different items swap, the same item stacks up to its limit, a full stack swaps.
void StackOrSwap(ItemContainer& container, ItemDataGameData& source, ItemDataGameData& target) {
  // An empty target takes the swap path too, which amounts to a plain move. Past this test both
  // slots hold the same item, so one stack limit serves for both.
  if (target.IsEmpty() || target.ItemId() != source.ItemId()) {
    ItemContainer::SwapItem(source, target);
    return;
  }
  int limit = source.GetItemData()->Stack;
  int held = target.StackNum();
  if (held >= limit) {
    ItemContainer::SwapItem(source, target);
    return;
  }
  // With a limit of 20, a target of 15 has room for 5: a source of 5 or fewer merges and its slot
  // is cleared, while a source of 8 fills the target to 20 and keeps 3. The sum of both stacks
  // stays the same.
  int room = limit - held;
  if (source.StackNum() <= room) {
    target.SetStackNum(held + source.StackNum());
    container.RemoveItem(source);
  } else {
    target.SetStackNum(limit);
    source.SetStackNum(source.StackNum() - room);
  }
}

}  // namespace

void ItemRootLogic::OnDragDropStartDragging() {
  SetEmptyItem();
  if (GameManager* game = GameManager::Instance()) game->PlayerData().CurDragItem = this;
}

void ItemRootLogic::OnDragDropRelease(engine::Object* surface) { DropOnto(surface); }

// The refresh comes last, so the windows draw the slots as the drop left them and with no cell
// chosen.
void ItemRootLogic::DropTail() {
  if (BoxRootLogic::Exists()) BoxRootLogic::Instance()->SetCurChooseItem(nullptr);
  if (BackPackRootLogic::Exists()) BackPackRootLogic::Instance()->SetCurChooseItem(nullptr);
  if (StoreHouseRootLogic::Exists()) StoreHouseRootLogic::Instance()->SetCurChooseItem(nullptr);
  UIManager::UpdateBackPackUI();
}

void ItemRootLogic::DropOnto(engine::Object* surface) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  PlayerDataManager& player = game->PlayerData();
  // The source is the cell stored when the drag began, not the cell this method runs on. An unset
  // reference, a cell without a slot or an empty slot ends the drop before anything moves.
  ItemRootLogic* sourceCell = player.CurDragItem.Get();
  Slot source = sourceCell ? sourceCell->ItemGameData() : nullptr;
  if (!source || source->IsEmpty()) {
    DropTail();
    return;
  }
  ItemRootLogic* targetCell = surface ? surface->GetComponent<ItemRootLogic>() : nullptr;
  // Let go over itself: the cell that was emptied at the start of the drag gets its item back. No
  // container has changed, so the common ending is skipped.
  if (targetCell == sourceCell) {
    sourceCell->Reset(source);
    return;
  }
  if (targetCell && &targetCell->GetObject() == &sourceCell->GetObject()) return;

  MainPlayerCtl* hero = ObjManager::MainPlayer().Get();
  const Container& backpack = player.BackPackContainer();
  const Container& equipPack = player.EquipPackContainer();
  const Container& box = player.CurBoxContainer();
  ITEM_CONTAINER_TYPE sourceType = source->ContainerType();

  if (targetCell && targetCell->ItemGameData()) {
    Slot target = targetCell->ItemGameData();
    ITEM_CONTAINER_TYPE targetType = target->ContainerType();
    using T = ITEM_CONTAINER_TYPE;
    // The target's place in the equip pack must equal the item's SubType: an item with SubType 2
    // goes on at place 2 and nowhere else. If a condition fails or EquipItem returns false,
    // control runs on to DropTail.
    if (targetType == T::EQUIP_PACK && sourceType == T::BACK_PACK) {
      if (hero && equipPack && IsEquipment(*source) &&
          equipPack->GetItemIndex(*target) == source->GetItemData()->SubType && hero->EquipItem(source, source))
        return;
    } else if (targetType == T::BACK_PACK && sourceType == T::EQUIP_PACK) {
      // An empty target is handed over as the wanted place. For an occupied one nullptr goes
      // instead, so the item lying there is not named as the destination.
      if (hero && hero->UnEquipItem(source, target->IsEmpty() ? target : nullptr, false)) return;
    } else if (targetType == T::BACK_PACK && sourceType == T::BOX) {
      int at = backpack ? backpack->GetItemIndex(*target) : -1;
      // A cell left over from a smaller back pack takes nothing, and a stack must come from the box that is open:
      // moving it by copy would otherwise leave it in two places.
      if (box && at >= 0 && box->GetItemIndex(*source) >= 0) {
        GotItemTip tip(*source);
        if (target->IsEmpty()) {
          backpack->AddItemByIndex(*source, at);
          box->RemoveItem(*source);
        } else if (backpack->IsContainerHaveEnoughSize(*source)) {
          backpack->ForceAddItem(*source, at);
        } else {
          // The copy must be taken before RemoveItem clears the target slot, because it is what
          // goes into the box afterwards. This trade is the last resort, for a back pack without
          // enough room for the stack.
          auto copy = std::make_shared<ItemDataGameData>(*target);
          backpack->RemoveItem(*target);
          backpack->AddItemByIndex(*source, backpack->GetItemIndex(*target));
          int home = box->GetItemIndex(*source);
          box->AddItemByIndex(*copy, home);
        }
        tip.Moved(*source);
      }
    } else if (targetType == T::BOX && sourceType == T::BACK_PACK) {
      int at = box ? box->GetItemIndex(*target) : -1;
      if (backpack && at >= 0 && backpack->GetItemIndex(*source) >= 0 && StoreHouseRootLogic::IsActive()) {
        // There is no trade in this direction: over an occupied cell, ForceAddItem gets the stack
        // with that cell's index.
        if (target->IsEmpty()) {
          box->AddItemByIndex(*source, at);
          backpack->RemoveItem(*source);
        } else {
          box->ForceAddItem(*source, at);
        }
      }
    } else if (targetType == sourceType && (targetType == T::BACK_PACK || targetType == T::BOX)) {
      // Both slots must still be found in the one container, or the drop changes nothing.
      if (Container container = player.GetItemContainerByType(targetType))
        if (container->GetItemIndex(*source) >= 0 && container->GetItemIndex(*target) >= 0)
          StackOrSwap(*container, *source, *target);
    }
    DropTail();
    return;
  }

  std::string_view area = surface ? std::string_view(surface->Name()) : std::string_view();
  if (area == kDeleteArea) {
    // Nothing is removed until the player confirms. The callback holds the slot by shared pointer
    // and looks the player and the container up again when it runs, since the local references of
    // this call are gone by then.
    MessageBoxLogic::OpenOKCancelBox(
        DataManager::GetTextById(kDeleteQuestionText), DataManager::GetTextById(kDeleteTitleText),
        [source, sourceType] {
          // Worn things come off through the player, so that what they gave the player ends with them.
          if (sourceType == ITEM_CONTAINER_TYPE::EQUIP_PACK) {
            if (MainPlayerCtl* wearer = ObjManager::MainPlayer().Get()) wearer->UnEquipItem(source, nullptr, true);
          } else if (GameManager* owner = GameManager::Instance()) {
            if (Container container = owner->PlayerData().GetItemContainerByType(sourceType))
              container->RemoveItem(*source);
          }
          UIManager::UpdateBackPackUI();
        },
        nullptr);
  } else if (area == kBoxArea) {
    if (sourceType == ITEM_CONTAINER_TYPE::BACK_PACK && box) box->ForceAddItem(*source, 0);
  } else if (area == kBackPackArea) {
    if (sourceType == ITEM_CONTAINER_TYPE::EQUIP_PACK && hero) {
      hero->UnEquipItem(source, nullptr, false);
    } else if (sourceType == ITEM_CONTAINER_TYPE::BOX && backpack) {
      // ForceAddItem may leave part of the stack in the box, so the tip is taken before it and
      // compares afterwards.
      GotItemTip tip(*source);
      backpack->ForceAddItem(*source, 0);
      tip.Moved(*source);
    }
  } else if (area == kEquipArea) {
    if (IsEquipment(*source) && sourceType == ITEM_CONTAINER_TYPE::BACK_PACK && hero) hero->EquipItem(source, source);
  }
  DropTail();
}
