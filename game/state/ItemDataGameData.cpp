/*
 * Keeps a stack's item row, equipment row, count and endurance in step. SetItemId looks both rows
 * up, and SetStackNum falls back to Reset when nothing is left.
 */
#include "game/state/ItemDataGameData.h"

#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/util/UUID.h"

ItemDataGameData::ItemDataGameData(ITEM_CONTAINER_TYPE containerType)
    : UUId(UUID::GenUUID()), mContainerType(containerType), mIsInBag(containerType == ITEM_CONTAINER_TYPE::BACK_PACK) {}

ItemDataGameData::ItemDataGameData(const ItemDataGameData& item)
    : UUId(item.UUId), mContainerType(item.mContainerType), mEndurance(item.mEndurance), mIsInBag(item.mIsInBag) {
  SetItemId(item.ItemId());
  // A source with an item but no count gives an empty copy, which still carries the source's id
  // and endurance.
  if (item.mStackNum > 0) {
    mStackNum = item.mStackNum;
  } else {
    mStackNum = 0;
    mItemData.reset();
    mEquipData.reset();
  }
}

int ItemDataGameData::ItemId() const { return mItemData ? mItemData->ID : -1; }

void ItemDataGameData::SetItemId(int id) {
  // Only the rows go; count, endurance and id stay as they were.
  if (id <= 0) {
    mItemData.reset();
    mEquipData.reset();
    return;
  }
  mItemData = DataManager::GetItemDataById(id);
  mEquipData = mItemData && mItemData->ItemTypeE() == ITEM_TYPE::EQUIP ? DataManager::GetEquipDataById(id) : nullptr;
}

void ItemDataGameData::SetStackNum(int num) {
  if (num > 0)
    mStackNum = num;
  else
    Reset();
}

bool ItemDataGameData::IsEmpty() const { return !mItemData || mItemData->ID < 0; }

void ItemDataGameData::Reset() {
  mStackNum = 0;
  mItemData.reset();
  mEquipData.reset();
  UUId = UUID::GenUUID();
  mEndurance = 0;
}

bool ItemDataGameData::IsFull() const { return mItemData && mStackNum >= mItemData->Stack; }

// With a Stack of 20 and a count of 15 this gives 5; a count above Stack gives a negative number.
int ItemDataGameData::GetItemLeftSpace() const { return mItemData ? mItemData->Stack - mStackNum : 0; }

float ItemDataGameData::GetEndurancePercent() const {
  // The zero check guards the division; 30 left of 120 gives 0.25.
  if (!mEquipData || mEquipData->Endurance == 0) return 0.0f;
  return static_cast<float>(mEndurance) / static_cast<float>(mEquipData->Endurance);
}

void ItemDataGameData::UpdateItem(const ItemDataGameData& data) {
  // Read everything first: data may be this very stack.
  int itemId = data.ItemId();
  int count = data.mStackNum;
  int uuid = data.UUId;
  int endurance = data.mEndurance;
  bool inBag = data.mIsInBag;
  SetItemId(itemId);
  SetStackNum(count);
  // These must follow SetStackNum: a count of 0 runs Reset, which draws a new id and zeroes the
  // endurance.
  UUId = uuid;
  mEndurance = endurance;
  mIsInBag = inBag;
}
