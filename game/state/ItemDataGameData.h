#pragma once
// One item stack: an item, a count, the wear left and an id that travels with the contents from slot to slot.
// Slots of a container are these objects, shared with the windows that show them; only their contents change.

#include "game/core/GameEnums.h"

#include <memory>

class ItemData;
class EquipData;

class ItemDataGameData {
 public:
  /// An empty stack made for a kind of container; a back pack's stacks start marked as in the bag.
  explicit ItemDataGameData(ITEM_CONTAINER_TYPE containerType = ITEM_CONTAINER_TYPE::INVALID);
  /// The same contents, kind and id.
  ItemDataGameData(const ItemDataGameData& item);
  ItemDataGameData& operator=(const ItemDataGameData&) = delete;

  ITEM_CONTAINER_TYPE ContainerType() const { return mContainerType; }
  void SetContainerType(ITEM_CONTAINER_TYPE type) { mContainerType = type; }
  const std::shared_ptr<ItemData>& GetItemData() const { return mItemData; }
  const std::shared_ptr<EquipData>& GetEquipData() const { return mEquipData; }
  /// The item's id, -1 for none.
  int ItemId() const;
  /// 0 or less removes the item; anything else looks the row up (and the equipment row for equipment).
  void SetItemId(int id);
  int StackNum() const { return mStackNum; }
  /// 0 or less empties the stack under a new id.
  void SetStackNum(int num);
  int Endurance() const { return mEndurance; }
  void SetEndurance(int endurance) { mEndurance = endurance; }
  bool IsInBag() const { return mIsInBag; }
  void SetIsInBag(bool inBag) { mIsInBag = inBag; }

  /// No item, or an item row with a negative id.
  bool IsEmpty() const;
  /// Empties the stack under a new id.
  void Reset();
  bool IsFull() const;
  /// Units the stack can still take.
  int GetItemLeftSpace() const;
  /// Wear left as a share of the full endurance (equipment only).
  float GetEndurancePercent() const;
  /// Copies the contents of data: item, count, id, endurance and in-bag mark; the kind stays.
  void UpdateItem(const ItemDataGameData& data);

  int UUId = 0;

 private:
  ITEM_CONTAINER_TYPE mContainerType = ITEM_CONTAINER_TYPE::INVALID;
  std::shared_ptr<ItemData> mItemData;
  std::shared_ptr<EquipData> mEquipData;
  int mEndurance = 0;
  int mStackNum = 0;
  bool mIsInBag = false;
};
