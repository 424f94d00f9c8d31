#pragma once
// The loot-box window: the back pack beside an opened box, so the player can move stacks by dragging, by a double
// tap or all at once. The game stands still while it is open. A box an NPC left behind carries the NPC's id, and
// closing it once it is empty clears the body and the box from the map together.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Object;
}  // namespace engine
class ItemContainer;
class ItemPackLogic;
class ItemRootLogic;

class BoxRootLogic : public UIBase<BoxRootLogic> {
 public:
  static void Describe(engine::Fields<BoxRootLogic>& fields);

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Shows a box's container; npcId is the NPC whose loot it is, -1 for a box of the map.
  void Reset(std::shared_ptr<ItemContainer> curBoxContainer, int npcId);
  /// Redraws both grids and chooses the chosen cell again while it still holds an item.
  void Refresh();

  /// The chosen cell; cleared by the drop rules and by an equipment change.
  ItemRootLogic* CurChooseItem() const { return mCurChooseItem.Get(); }
  void SetCurChooseItem(ItemRootLogic* item);

  /// A tap chooses a cell with an item.
  void OnClickItem(ItemRootLogic* item);
  /// A double tap on a box stack takes it into the back pack when it fits there.
  void OnDoubleClickItem(ItemRootLogic* item);
  /// Moves every stack that fits into the back pack.
  void OnClickTakeAllBtn();
  /// Sorts the back pack; the box keeps its order.
  void OnClickSortBtn();
  /// Asks before throwing the chosen stack away.
  void OnClickDeleteBtn();
  /// Closes; an NPC's emptied loot goes from the map with its body.
  void OnClickCloseBtn();

  /// The NPC the box belongs to, -1 for none.
  int NpcId() const { return mNpcId; }

  engine::Ref<ItemPackLogic> BackPackRoot;
  engine::Ref<ItemPackLogic> BoxRoot;
  engine::Ref<engine::Object> TakeAllBtnRoot;  // lifted by the tutorial
  engine::Ref<engine::Object> CloseBtnRoot;    // lifted by the tutorial
  engine::Ref<engine::Object> CloseBtnPic;
  engine::Ref<engine::Label> TitleLabel;  // the box's own name, when the map knows it
  bool sortFlag = false;                  // the back pack is sorted at the next redraw

 private:
  /// The name of the box on the map that carries an id; empty when there is none.
  static std::string BoxName(int id);

  engine::Ref<ItemRootLogic> mCurChooseItem;
  int mNpcId = -1;
};
