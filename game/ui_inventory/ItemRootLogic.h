#pragma once
// One item cell: draws a slot record (icon, stack count, endurance bar, lock and selection marks), reports clicks
// and double clicks to its window, opens the item pop-up after the finger has rested on it for a second, and can be
// dragged onto another cell or onto a named drop area ("D" delete, "B" back pack, "E" equip, "Box" the open box).
// The drop rules here are the only place where the player moves items between containers by hand.

#include "engine/object/Ref.h"
#include "engine/widget/DragDropItem.h"
#include "game/core/DelegateDefine.h"

#include <limits>
#include <memory>
#include <string>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ItemDataGameData;

class ItemRootLogic : public engine::DragDropItem {
 public:
  static constexpr float kPressShowTime = 1.0f;  // seconds of real time a finger rests before the pop-up opens
  static constexpr float kNeverTime = std::numeric_limits<float>::max();

  static void Describe(engine::Fields<ItemRootLogic>& fields);

  /// Draws a record; null draws the locked look, an empty record the empty look. Clears the selection frame.
  void Reset(const std::shared_ptr<ItemDataGameData>& itemData);
  /// Draws an item by id, count and endurance without keeping a record.
  void Reset(int itemId, int num, int endurance);
  /// Stores the window's click and double-click handlers.
  void Init(DelegateDefine::OnClickItemUIDelegate clickItem, DelegateDefine::OnClickItemUIDelegate doubleClickItem);
  void SelectItem();
  void UnSelectItem();
  void SetLockItem();
  void SetEmptyItem();
  /// The cell's click: tells the window (also used to choose the cell again after a redraw).
  void OnClickItem();

  const std::shared_ptr<ItemDataGameData>& ItemGameData() const { return mItemGameData; }
  void SetItemGameData(std::shared_ptr<ItemDataGameData> data) { mItemGameData = std::move(data); }

  /// The drop rules for a release over `surface` (null over nothing); the source is PlayerDataManager::CurDragItem.
  void DropOnto(engine::Object* surface);

  void OnFrame() override;
  /// A cell put away under a finger forgets the press: it never hears the finger lift.
  void OnDisable() override;
  void OnPress(const engine::TouchEvent& touch, bool down) override;
  /// A tap on the cell is its click; the template needs no button for it.
  void OnClick(const engine::TouchEvent& touch) override;
  void OnDoubleClick(const engine::TouchEvent& touch) override;

  engine::Ref<engine::Sprite> ItemPic;
  engine::Ref<engine::Label> NumLabel;
  engine::Ref<engine::Sprite> LockPic;
  engine::Ref<engine::Sprite> EndurancePic;
  engine::Ref<engine::Sprite> EnduranceBottomPic;
  engine::Ref<engine::Sprite> SelectPic;
  DelegateDefine::OnClickItemUIDelegate onClickItem;
  DelegateDefine::OnClickItemUIDelegate onDoubleClickItem;

 protected:
  bool OnDragDropStart() override;
  void OnDragDropStartDragging() override;
  void OnDragDropRelease(engine::Object* surface) override;

 private:
  /// The record exists and names an item: the cell can be dragged and opens the pop-up.
  bool HoldsItem() const;
  void ShowIcon(const std::string& icon);
  void ShowCount(bool shown, int num);
  void ShowEnduranceBar(bool shown, int endurance, int fullEndurance);
  /// Ends every drop that reaches it: the chosen cells are let go and the open windows redrawn.
  static void DropTail();

  std::shared_ptr<ItemDataGameData> mItemGameData;
  float mStartPressTime = kNeverTime;
  float mPressShowTime = kPressShowTime;
  bool mIsPress = false;
};
