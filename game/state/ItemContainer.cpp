/*
 * Stores item stacks in slots and moves units between them by changing slot contents. AddItem and
 * ForceAddItem share two steps: TopUp fills partial stacks, then Fill spreads the remainder over
 * empty slots, both lowering the incoming count as they go. AddItem checks the room first;
 * ForceAddItem does not and can stop half way. The room checks use mContainerSize while the
 * filling walks the real slots, so the two must agree, as they do after AddContainerSize and
 * ReduceContainerSize.
 */
#include "game/state/ItemContainer.h"

#include "engine/core/Log.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"

#include <algorithm>

namespace {
constexpr int kEquipModelParts = 4;  // head, body, legs, bag carry a model

// A row whose stack limit was read as 0 (a bad cell) still holds one unit a slot, so no fill can spin for ever.
int StackLimit(const ItemData& item) { return std::max(1, item.Stack); }

bool IsMoneyOrFire(int itemId) {
  return itemId == GameDefine::DiamondItemId || itemId == GameDefine::GoldItemId || itemId == GameDefine::FireItemId;
}
}  // namespace

ItemContainer::ItemContainer(int size, ITEM_CONTAINER_TYPE type) : mContainerType(type) {
  if (size > 0) AddContainerSize(size);
}

// The slot carries the container's type, which the bag rule in IsContainerHaveEnoughSize reads to
// tell where a stack comes from. SetContainerType does not update slots already made.
ItemContainer::Slot ItemContainer::MakeSlot() const { return std::make_shared<ItemDataGameData>(mContainerType); }

bool ItemContainer::AddItem(ItemDataGameData& itemGameData) {
  // Marked before any slot is written, because Fill copies the mark to the stacks it splits off.
  if (mContainerType == ITEM_CONTAINER_TYPE::BACK_PACK) itemGameData.SetIsInBag(true);
  if (!itemGameData.GetItemData()) {
    engine::Log::Info("itemData == null");
    return false;
  }
  int id = itemGameData.ItemId();
  if (id == GameDefine::DiamondItemId || id == GameDefine::GoldItemId) {
    if (GameManager* game = GameManager::Instance()) {
      if (id == GameDefine::DiamondItemId)
        game->PlayerData().AddDiamond(itemGameData.StackNum());
      else
        game->PlayerData().AddGold(itemGameData.StackNum());
    }
    return true;
  }
  // Checked before any slot changes, so a stack refused here leaves the container as it was.
  if (!IsContainerHaveEnoughSizeAddItem(itemGameData)) {
    engine::Log::Info("No Space For Item");
    return false;
  }
  // An item with a limit of 1 has no partial stacks to top up; -1 passes over no slot.
  if (itemGameData.GetItemData()->Stack > 1 && TopUp(itemGameData, -1)) return true;
  return Fill(itemGameData);
}

// True only when partial stacks took everything; otherwise item keeps the remainder, which Fill
// then places.
bool ItemContainer::TopUp(ItemDataGameData& item, int passOver) {
  int stack = StackLimit(*item.GetItemData());
  for (int i = 0; i < static_cast<int>(mItemList.size()); ++i) {
    ItemDataGameData& slot = *mItemList[i];
    if (i == passOver || slot.ItemId() != item.ItemId() || slot.StackNum() >= stack) continue;
    int room = stack - slot.StackNum();
    if (room >= item.StackNum()) {
      slot.SetStackNum(slot.StackNum() + item.StackNum());
      return true;
    }
    // With a limit of 10, a slot at 7 and 5 units coming in, the slot takes 3 and 2 go on to the
    // next.
    item.SetStackNum(item.StackNum() - room);
    slot.SetStackNum(stack);
  }
  return false;
}

// Splits the stack over empty slots: 25 units with a limit of 10 become 10, 10 and a last 5, which
// goes in through UpdateItem. That last part is still in item's count on success, so ForceAddItem
// has to reset the stack afterwards. On false the slots already filled stay filled.
bool ItemContainer::Fill(ItemDataGameData& item) {
  int stack = StackLimit(*item.GetItemData());
  while (item.StackNum() > 0) {
    int index = GetFirstEmptyItemIndex();
    if (index < 0) {
      engine::Log::Info("Container Is Full");
      return false;
    }
    ItemDataGameData& slot = *mItemList[index];
    if (stack >= item.StackNum()) {
      slot.UpdateItem(item);
      return true;
    }
    // A full stack split off the incoming one keeps its own id but arrives with the same wear and mark.
    slot.SetItemId(item.ItemId());
    slot.SetStackNum(stack);
    slot.SetEndurance(item.Endurance());
    slot.SetIsInBag(item.IsInBag());
    item.SetStackNum(item.StackNum() - stack);
  }
  return true;
}

// A target holding another item is left alone and the stack is placed by the usual two steps. On
// false, units already placed stay in the container and itemGameData holds the rest.
bool ItemContainer::ForceAddItem(ItemDataGameData& itemGameData, int targetIndex) {
  if (!itemGameData.GetItemData()) {
    engine::Log::Info("itemData == null");
    return false;
  }
  if (mContainerType == ITEM_CONTAINER_TYPE::BACK_PACK) itemGameData.SetIsInBag(true);
  // Set once the target has taken what it can, so TopUp does not visit it again.
  int passOver = -1;
  if (targetIndex >= 0 && targetIndex < static_cast<int>(mItemList.size())) {
    ItemDataGameData& target = *mItemList[targetIndex];
    int stack = StackLimit(*itemGameData.GetItemData());
    if (target.IsEmpty() && itemGameData.StackNum() <= stack) {
      target.UpdateItem(itemGameData);
      itemGameData.Reset();
      return true;
    }
    if (target.IsEmpty()) {
      // More than one stack's worth: the target takes a full stack and the rest goes on as usual.
      target.SetItemId(itemGameData.ItemId());
      target.SetStackNum(stack);
      target.SetEndurance(itemGameData.Endurance());
      target.SetIsInBag(itemGameData.IsInBag());
      itemGameData.SetStackNum(itemGameData.StackNum() - stack);
      passOver = targetIndex;
    } else if (target.ItemId() == itemGameData.ItemId()) {
      int room = target.GetItemLeftSpace();
      if (room >= itemGameData.StackNum()) {
        target.SetStackNum(target.StackNum() + itemGameData.StackNum());
        itemGameData.Reset();
        return true;
      }
      if (room > 0) {
        itemGameData.SetStackNum(itemGameData.StackNum() - room);
        target.SetStackNum(stack);
      }
      passOver = targetIndex;
    }
  }
  if (TopUp(itemGameData, passOver) || Fill(itemGameData)) {
    itemGameData.Reset();
    return true;
  }
  return false;
}

void ItemContainer::AddItemByIndex(ItemDataGameData& itemGameData, int index) {
  if (mContainerType == ITEM_CONTAINER_TYPE::BACK_PACK) itemGameData.SetIsInBag(true);
  if (index < 0 || index >= static_cast<int>(mItemList.size())) {
    AddItem(itemGameData);
    return;
  }
  // Whatever the slot held is overwritten, so a caller that still needs it must move it first.
  mItemList[index]->UpdateItem(itemGameData);
}

void ItemContainer::SetItemByIndex(int index, ItemDataGameData& itemData) {
  if (mContainerType == ITEM_CONTAINER_TYPE::BACK_PACK) itemData.SetIsInBag(true);
  if (index >= 0 && index < static_cast<int>(mItemList.size())) mItemList[index]->UpdateItem(itemData);
}

bool ItemContainer::IsContainerHaveEnoughSize(const ItemDataGameData& itemGameData) const {
  auto& item = itemGameData.GetItemData();
  if (!item) {
    engine::Log::Info("itemData == null");
    return false;
  }
  if (IsMoneyOrFire(item->ID)) return true;
  auto& equip = itemGameData.GetEquipData();
  // With 20 cells, 15 in use and a bag worth 4 extra cells, 20 - 15 - 4 leaves 1 and the bag fits;
  // with 16 in use it leaves 0 and does not.
  if (mContainerType == ITEM_CONTAINER_TYPE::BACK_PACK &&
      itemGameData.ContainerType() == ITEM_CONTAINER_TYPE::EQUIP_PACK && item->ItemTypeE() == ITEM_TYPE::EQUIP &&
      item->SubType == static_cast<int>(EQUIP_PART_TYPE::BAG)) {
    // Once the pack loses the bag's extra cells, one cell must still be free for the bag itself.
    return mContainerSize - GetItemCount() - (equip ? equip->BulletNum : 0) > 0;
  }
  return IsContainerHaveEnoughSizeAddItem(itemGameData);
}

bool ItemContainer::IsContainerHaveEnoughSize(int itemId, int stack) const {
  if (IsMoneyOrFire(itemId)) return true;
  // The INVALID type keeps the bag rule out of this check, as the probe comes from no equip pack.
  ItemDataGameData probe(ITEM_CONTAINER_TYPE::INVALID);
  probe.SetIsInBag(false);
  probe.SetItemId(itemId);
  probe.SetStackNum(stack);
  return IsContainerHaveEnoughSize(probe);
}

bool ItemContainer::IsContainerHaveEnoughSizeAddItem(const ItemDataGameData& itemGameData) const {
  auto& item = itemGameData.GetItemData();
  if (!item) {
    engine::Log::Info("itemData == null");
    return false;
  }
  int free = mContainerSize - GetItemCount();
  int count = itemGameData.StackNum();
  // Each unit of an unstackable item takes a slot of its own.
  if (item->Stack < 2) return free >= count;
  if (item->Stack * free >= count) return true;
  // With a limit of 10, 2 free slots and 25 units, 5 are left to place; partial stacks with room
  // for 3 and 4 bring that to 2 and then -2, so it fits.
  int need = count - item->Stack * free;
  for (auto& slot : mItemList) {
    if (slot->ItemId() != item->ID) continue;
    need -= slot->GetItemLeftSpace();
    if (need <= 0) return true;
  }
  return false;
}

bool ItemContainer::RemoveItem(int index) {
  if (index < 0 || index >= static_cast<int>(mItemList.size())) return false;
  if (mItemList[index]->IsEmpty()) return false;
  mItemList[index]->Reset();
  return true;
}

// The object's address is tried first; the id serves for a stack that is a copy rather than a
// slot. When item is the slot itself, it is empty after the call.
bool ItemContainer::RemoveItem(const ItemDataGameData& item) {
  int found = -1;
  for (int i = 0; i < static_cast<int>(mItemList.size()); ++i)
    if (mItemList[i].get() == &item) found = i;
  if (found < 0)
    for (int i = 0; i < static_cast<int>(mItemList.size()); ++i)
      if (mItemList[i]->UUId == item.UUId) found = i;
  return found >= 0 && RemoveItem(found);
}

// Taking 12 from slots of 5 and 10 empties the first, leaves 3 in the second and returns true with
// itemNum at 7, not 0. On false the units found are already gone, so a caller that needs all or
// nothing must compare GetItemStackNumById first.
bool ItemContainer::RemoveItem(int itemId, int& itemNum) {
  for (auto& slot : mItemList) {
    if (slot->ItemId() != itemId || slot->IsEmpty()) continue;
    if (itemNum < slot->StackNum()) {
      slot->SetStackNum(slot->StackNum() - itemNum);
      return true;
    }
    if (itemNum == slot->StackNum()) {
      slot->Reset();
      return true;
    }
    itemNum -= slot->StackNum();
    slot->Reset();
  }
  return false;
}

void ItemContainer::ClearContainer() {
  for (auto& slot : mItemList) slot->Reset();
}

void ItemContainer::AddContainerSize(int addNum) {
  for (int i = 0; i < addNum; ++i) mItemList.push_back(MakeSlot());
  // Read from the real slots, which also replaces a value given to SetContainerSize.
  mContainerSize = static_cast<int>(mItemList.size());
}

void ItemContainer::ReduceContainerSize(int num) {
  int target = std::max(0, static_cast<int>(mItemList.size()) - num);
  while (static_cast<int>(mItemList.size()) > target) {
    int last = static_cast<int>(mItemList.size()) - 1;
    ItemDataGameData& leaving = *mItemList[last];
    if (!leaving.IsEmpty()) {
      int free = -1;
      // Only slots in front of the last one are searched, since the last is about to go.
      for (int i = 0; i < last && free < 0; ++i)
        if (mItemList[i]->IsEmpty()) free = i;
      if (free < 0) {
        engine::Log::Warn("No Space For Item");
        break;
      }
      mItemList[free]->UpdateItem(leaving);
    }
    mItemList.pop_back();
  }
  // Read from the list because the loop may have stopped before reaching the target.
  mContainerSize = static_cast<int>(mItemList.size());
}

// The pointer shares the slot, so changes made through it change the container.
ItemContainer::Slot ItemContainer::GetItemByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(mItemList.size())) return nullptr;
  return mItemList[index];
}

std::vector<ItemContainer::Slot> ItemContainer::GetItemByItemId(int id) const {
  std::vector<Slot> found;
  if (id < 0) return found;
  for (auto& slot : mItemList)
    if (slot->ItemId() == id) found.push_back(slot);
  return found;
}

ItemContainer::Slot ItemContainer::GetItemByUUID(long uuId) const {
  for (auto& slot : mItemList)
    if (slot->UUId == uuId) return slot;
  return nullptr;
}

// Takes the first match, whereas RemoveItem by stack falls back to the last, so the two can differ
// if ids repeat.
int ItemContainer::GetItemIndex(const ItemDataGameData& data) const {
  for (int i = 0; i < static_cast<int>(mItemList.size()); ++i)
    if (mItemList[i]->UUId == data.UUId) return i;
  return -1;
}

int ItemContainer::GetFirstEmptyItemIndex() const {
  for (int i = 0; i < static_cast<int>(mItemList.size()); ++i)
    if (mItemList[i]->IsEmpty()) return i;
  return -1;
}

// Counts occupied slots, not units: a slot holding 10 of an item adds 1.
int ItemContainer::GetItemCount() const {
  int count = 0;
  for (auto& slot : mItemList)
    if (!slot->IsEmpty()) ++count;
  return count;
}

// A container without slots counts as full too.
bool ItemContainer::IsFull() const { return GetFirstEmptyItemIndex() < 0; }

int ItemContainer::GetItemStackNumById(int id) const {
  int sum = 0;
  for (auto& slot : mItemList)
    if (slot->ItemId() == id) sum += slot->StackNum();
  return sum;
}

// 3 of 12 slots give 0.25; the casts keep the division from dropping the fraction.
float ItemContainer::GetContainerUsePercent() const {
  return static_cast<float>(GetItemCount()) / static_cast<float>(mContainerSize);
}

// The copy holds item1's contents while they are overwritten; without it both stacks would end up
// with item2's.
void ItemContainer::SwapItem(ItemDataGameData& item1, ItemDataGameData& item2) {
  ItemDataGameData temp(item1);
  item1.UpdateItem(item2);
  item2.UpdateItem(temp);
}

std::optional<std::array<std::string, 6>> ItemContainer::GetEquipModelList() const {
  if (mContainerType != ITEM_CONTAINER_TYPE::EQUIP_PACK) return std::nullopt;
  std::array<std::string, 6> models;
  // The cell index doubles as the part number, so the first four cells must keep the order of
  // DefaultModel.
  for (int part = 0; part < kEquipModelParts; ++part) {
    Slot cell = GetItemByIndex(part);
    models[part] = cell && !cell->IsEmpty() && cell->GetEquipData() ? cell->GetEquipData()->PrefabName
                                                                    : GameDefine::DefaultModel[part];
  }
  return models;
}
