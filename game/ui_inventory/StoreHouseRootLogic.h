#pragma once
// The storehouse window: one of the home base's storage pages beside the back pack. Pages are bought in order for
// diamonds; the number bought outlives death and new games. The game stands still while it is open.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <vector>

class ItemPackLogic;
class ItemRootLogic;
class StoreHouseTopBtnLine;

class StoreHouseRootLogic : public UIBase<StoreHouseRootLogic> {
 public:
  static void Describe(engine::Fields<StoreHouseRootLogic>& fields);

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Shows page index (0 to 3); the back pack is sorted on the first showing after the window opens.
  void Reset(int index);
  /// Redraws the tabs and both grids.
  void Refresh();
  /// Shows the strip of the page shown, with captions on bought tabs and locks on the others.
  void SetTopBtn();

  /// The chosen cell; cleared by the drop rules and by an equipment change.
  ItemRootLogic* CurChooseItem() const { return mCurChooseItem.Get(); }
  void SetCurChooseItem(ItemRootLogic* item);
  /// The page shown.
  int CurIndex() const { return mCurIndex; }

  /// A tap chooses any cell with a slot, an empty one too.
  void OnClickItem(ItemRootLogic* item);
  /// A double tap moves a stack across, back pack to page or page to back pack, when it fits there.
  void OnDoubleClickItem(ItemRootLogic* item);
  /// The page tabs: a bought page is shown, a locked one offers the next page for sale.
  void OnClickBox1Btn();
  void OnClickBox2Btn();
  void OnClickBox3Btn();
  void OnClickBox4Btn();
  /// Offers the next page in order for its price in diamonds.
  void UnlockStoreHouse();
  /// Sorts the page shown.
  void OnClickSortBtn();
  /// Asks before throwing the chosen stack away.
  void OnClickDeleteBtn();
  void OnClickCloseBtn();

  engine::Ref<ItemPackLogic> BackPackRoot;
  engine::Ref<ItemPackLogic> BoxRoot;
  std::vector<engine::Ref<StoreHouseTopBtnLine>> TopBtnObj;  // strip i is shown with page i
  bool sortFlag = true;                                      // the back pack is sorted at the next Reset

 private:
  /// Shows page index when at least index + 1 pages are bought, else offers the next one.
  void ShowOrOffer(int index);

  engine::Ref<ItemRootLogic> mCurChooseItem;
  int mCurIndex = 0;
};
