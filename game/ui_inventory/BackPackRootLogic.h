#pragma once
// The back pack window: the back pack as a grid of item cells beside the character panel (equipment cells round
// the turnable figure, vitals and attributes). The player chooses a cell and presses the action button to equip,
// take off or use it, deletes after a question, sorts, and moves items by drag and drop. The game is paused while
// it is open.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

class ItemPackLogic;
class ItemRootLogic;
class ModelUIRootLogic;

class BackPackRootLogic : public UIBase<BackPackRootLogic> {
 public:
  static constexpr const char* kName = "BackPackRoot";

  static void Describe(engine::Fields<BackPackRootLogic>& fields);

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Redraws the back pack and the character panel, chooses the chosen cell again and updates the action button.
  void Reset();
  void RefreshBackPack();
  void RefreshEquipPack();
  void UpdateActBtn();

  /// The cell handlers of both grids.
  void OnClickItem(ItemRootLogic* item);
  void OnDoubleClickItem(ItemRootLogic* item);

  void OnClickActionBtn();
  void OnClickSortBtn();
  void OnClickDeleteBtn();
  void OnClickCloseBtn();
  void OnClickGoldBtn() {}
  void OnClickDiamondBtn() {}

  /// Forwarded to the character panel while the window is active.
  static void UpdateHp(int newVal, int curVal);
  static void UpdateHungry(int newVal, int curVal);
  static void UpdateThirsty(int newVal, int curVal);

  ItemRootLogic* CurChooseItem() const;
  void SetCurChooseItem(ItemRootLogic* item);

  engine::Ref<ItemPackLogic> BackPackRoot;
  engine::Ref<ModelUIRootLogic> PlayerModelUIRoot;
  engine::Ref<engine::Label> ActBtnLabel;
  engine::Ref<engine::Button> ActBtn;
  engine::Ref<engine::Object> ActBtnRootWidget;
  engine::Ref<engine::Object> CloseRootWidget;
  engine::Ref<engine::Object> CloseBtnWidget;
  bool sortFlag = false;

 private:
  /// After a sort or a change of tab: nothing is chosen.
  void LetGoOfChoice();

  engine::Ref<ItemRootLogic> mCurChooseItem;
};
