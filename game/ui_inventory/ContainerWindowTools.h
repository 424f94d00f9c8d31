#pragma once
// What the loot-box and storehouse windows do alike: both show the back pack beside a box container, stop the game
// while open and hand the box back when they close.

#include <memory>

class ItemDataGameData;
class ItemRootLogic;
class PlayerDataManager;

class ContainerWindowTools {
 public:
  /// The window opens: the game stands still.
  static void Pause();
  /// The window goes: the box is no longer shown, the game runs again and the action buttons catch up.
  static void LeaveBox(PlayerDataManager& player);
  /// Chooses a cell again after a redraw when it still holds an item.
  static void Reselect(ItemRootLogic* chosen);
  /// The record of a cell, null for a locked cell.
  static std::shared_ptr<ItemDataGameData> RecordOf(ItemRootLogic* item);
  /// Empties a record in the container of its kind, only while it still holds the stack it held when the player
  /// was asked (a stack moved in the meantime is not thrown away in its place).
  static void DeleteIfUnchanged(PlayerDataManager& player, const std::shared_ptr<ItemDataGameData>& record,
                                int askedUUId);
};
