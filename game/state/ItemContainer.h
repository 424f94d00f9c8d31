#pragma once
// A fixed row of item slots: the back pack, the equip pack, a storehouse page or a loot box. Adding tops up the
// partial stacks of the item first and then fills the first empty slots; gold and diamonds turn into money.
// The slot objects belong to the container for life and only their contents change, so windows may keep them.
// Nothing here refreshes a display or saves: callers do.

#include "game/core/GameEnums.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ItemDataGameData;

class ItemContainer {
 public:
  using Slot = std::shared_ptr<ItemDataGameData>;

  static constexpr int EQUIPPACK_SIZE = 7;
  static constexpr int BACK_PACK_MAX_SIZE = 32;
  static constexpr int STOREHOUSE_SIZE = 16;
  static constexpr int STOREHOUSE_MAX_NUM = 4;

  /// size empty slots of a kind; 0 or less gives none.
  ItemContainer(int size, ITEM_CONTAINER_TYPE type);

  const std::vector<Slot>& ItemList() const { return mItemList; }
  /// The slots themselves, for the windows' sort, which reorders them.
  std::vector<Slot>& ItemList() { return mItemList; }
  int ContainerSize() const { return mContainerSize; }
  void SetContainerSize(int size) { mContainerSize = size; }
  ITEM_CONTAINER_TYPE ContainerType() const { return mContainerType; }
  void SetContainerType(ITEM_CONTAINER_TYPE type) { mContainerType = type; }

  /// The general add; true when the whole stack went in. Gold and diamonds are paid out instead of stored.
  bool AddItem(ItemDataGameData& itemGameData);
  /// The add of drag and drop: the target slot first, no room check, no money; empties the stack once all went in.
  bool ForceAddItem(ItemDataGameData& itemGameData, int targetIndex);
  /// Copies the stack into the slot at index without stacking; an index outside the slots adds it normally.
  void AddItemByIndex(ItemDataGameData& itemGameData, int index);
  /// Copies the stack into the slot at index; nothing for an index outside the slots.
  void SetItemByIndex(int index, ItemDataGameData& itemData);

  /// Whether all of the stack would fit; a bag coming off the equip pack needs its own extra cells free too.
  bool IsContainerHaveEnoughSize(const ItemDataGameData& itemGameData) const;
  /// The same for count units of an item; money and fire always fit.
  bool IsContainerHaveEnoughSize(int itemId, int stack) const;
  /// The room check of AddItem, without the money, fire and bag rules.
  bool IsContainerHaveEnoughSizeAddItem(const ItemDataGameData& itemGameData) const;

  /// Empties the slot; false when it was empty already.
  bool RemoveItem(int index);
  /// Empties the slot that is this stack (or failing that, the last slot with its id).
  bool RemoveItem(const ItemDataGameData& item);
  /// Takes itemNum units in slot order; on false itemNum holds the units still missing.
  bool RemoveItem(int itemId, int& itemNum);
  /// Empties every slot; the size stays.
  void ClearContainer();

  /// Appends addNum empty slots.
  void AddContainerSize(int addNum);
  /// Drops the last num slots, moving what they hold to the first empty slots in front. It stops early rather
  /// than drop a stack that has nowhere to go.
  void ReduceContainerSize(int num);

  /// The slot, or null outside the slots.
  Slot GetItemByIndex(int index) const;
  /// The slots holding an item, in slot order; empty for a negative id.
  std::vector<Slot> GetItemByItemId(int id) const;
  Slot GetItemByUUID(long uuId) const;
  /// Index of the first slot with the stack's id; -1 when none.
  int GetItemIndex(const ItemDataGameData& data) const;
  int GetFirstEmptyItemIndex() const;
  int GetItemCount() const;
  int GetContainerEmptyNum() const { return mContainerSize - GetItemCount(); }
  bool IsFull() const;
  int GetItemStackNumById(int id) const;
  /// Share of the slots in use, for the back pack button's gauge.
  float GetContainerUsePercent() const;
  /// Exchanges the contents of two stacks; their kinds stay.
  static void SwapItem(ItemDataGameData& item1, ItemDataGameData& item2);
  /// For the equip pack: the part models of head, body, legs and bag (the defaults for empty cells), then two
  /// blanks. None for any other container.
  std::optional<std::array<std::string, 6>> GetEquipModelList() const;

 private:
  Slot MakeSlot() const;
  /// The top-up and fill steps shared by both adds; stops at passOver.
  bool TopUp(ItemDataGameData& item, int passOver);
  bool Fill(ItemDataGameData& item);

  std::vector<Slot> mItemList;
  int mContainerSize = 0;
  ITEM_CONTAINER_TYPE mContainerType = ITEM_CONTAINER_TYPE::INVALID;
};
