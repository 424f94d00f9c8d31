#pragma once
// What the loot-box and storehouse windows do alike: both show the back pack beside a box container, stop the game
// while open and hand the box back when they close.

#include "engine/object/Ref.h"
#include "game/ui_inventory/ItemPackLogic.h"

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
  /// The window goes, as LeaveBox; with no game left, only the game's clock runs again.
  static void Close();
  /// Hands taps and double taps on the cells of a window's packs to the window while it lives.
  template <class Window>
  static void ListenToCells(Window* window, ItemPackLogic* bag, ItemPackLogic* box) {
    engine::Ref<Window> self(window);
    auto click = [self](ItemRootLogic* item) {
      if (self) self->OnClickItem(item);
    };
    auto doubleClick = [self](ItemRootLogic* item) {
      if (self) self->OnDoubleClickItem(item);
    };
    if (bag) bag->Init(click, doubleClick);
    if (box) box->Init(click, doubleClick);
  }
  /// Draws the back pack and the box beside it (an empty grid when there is no box), then chooses the chosen cell
  /// again.
  static void Redraw(PlayerDataManager& player, ItemPackLogic* bag, ItemPackLogic* box, ItemRootLogic* chosen);
  /// Chooses a cell again after a redraw when it still holds an item.
  static void Reselect(ItemRootLogic* chosen);
  /// The record of a cell, null for a locked cell.
  static std::shared_ptr<ItemDataGameData> RecordOf(ItemRootLogic* item);
  /// Empties a record in the container of its kind, only while it still holds the stack it held when the player
  /// was asked (a stack moved in the meantime is not thrown away in its place).
  static void DeleteIfUnchanged(PlayerDataManager& player, const std::shared_ptr<ItemDataGameData>& record,
                                int askedUUId);
};
