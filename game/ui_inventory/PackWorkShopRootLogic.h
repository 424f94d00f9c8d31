#pragma once
// The hand workshop window: one unit at a time, by hand from the backpack or at the item workshop. The unit's bar
// fills on real time while the window is open and the unit is collected by itself when done; equipment shows what
// it will give.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Grid;
class Label;
class Object;
class ProgressBar;
class Sprite;
class Widget;
}  // namespace engine
class BuildingData;
class ItemData;
class ProduceDataGameData;
class WorkShopItemObj;

class PackWorkShopRootLogic : public UIBase<PackWorkShopRootLogic> {
 public:
  using OrderPtr = std::shared_ptr<ProduceDataGameData>;

  static void Describe(engine::Fields<PackWorkShopRootLogic>& fields);

  /// Opens on a building type's recipes with the camera aimed at a point; pauses the game.
  void Reset(const std::shared_ptr<BuildingData>& curData, engine::Object* camTargetTrans);
  /// Rebuilds the lines and shows the same recipe again.
  void Refresh();
  /// Rebuilds the lines from the recipes and the orders of the building type.
  void RefreshItemObjList();
  /// Selects a line and shows its page.
  void OnClickItemObj(WorkShopItemObj* clickItem);
  /// Fills the page for a recipe, the order it shows (or none) and an amount, with what the item gives.
  void RefreshWorkShopInfoPage(const std::shared_ptr<ItemData>& itemData, const OrderPtr& produceData, int produceNum);
  /// The unit's bar, and its collect once done; runs every frame.
  void UpdateTimeLine();

  void OnClickProduceBtn();
  void OnClickCollectBtn();
  void OnClickAddDiamondBtn();
  void OnClickCloseBtn();
  /// Redraws the diamonds the window shows.
  void UpdateMoney();

  void OnFrame() override;
  void OnEnable() override;

  const std::shared_ptr<ItemData>& CurItemData() const { return mCurItemData; }
  const OrderPtr& CurProduceGameData() const { return mCurProduceGameData; }

  engine::Ref<engine::Grid> ItemRootTable;
  std::vector<engine::Ref<WorkShopItemObj>> ItemObjList;
  engine::Ref<engine::Label> TitleLabel;  // optional: the building's name
  engine::Ref<engine::Label> DiamondLabel;
  engine::Ref<engine::Label> ItemNameLabel;
  engine::Ref<engine::Label> ItemInfoLabel;
  engine::Ref<engine::Sprite> ItemIcon;
  engine::Ref<engine::Object> EquipStateRoot;
  std::vector<engine::Ref<engine::Sprite>> EquipStatePicList;
  std::vector<engine::Ref<engine::Label>> EquipStateLabelList;
  engine::Ref<engine::Object> ItemStateRoot;
  std::vector<engine::Ref<engine::Sprite>> ItemStatePicList;
  std::vector<engine::Ref<engine::Label>> ItemStateLabelList;
  std::vector<engine::Ref<engine::Object>> ResourceItemObj;
  std::vector<engine::Ref<engine::Sprite>> ResourceItemPicList;
  std::vector<engine::Ref<engine::Label>> ResourceItemLabel;
  engine::Ref<engine::Object> UnlockRoot;
  engine::Ref<engine::Object> LockRoot;
  engine::Ref<engine::Label> LockLabel;
  engine::Ref<engine::Button> ProduceBtn;
  engine::Ref<engine::ProgressBar> ProgressSlider;
  engine::Ref<engine::Widget> CloseBtnRootWidget;
  engine::Ref<engine::Widget> CloseBtnCollider;

  std::vector<int> enableIdList;
  std::vector<int> newIdList;

 private:
  std::shared_ptr<BuildingData> mCurBuildingData;
  engine::Ref<WorkShopItemObj> mCurItemObj;
  std::shared_ptr<ItemData> mCurItemData;
  int mCurNeedProduceNum = 1;
  OrderPtr mCurProduceGameData;
  std::vector<OrderPtr> mCurProduceDataList;
  void ShowPreview(ItemData& item);
  // A finished unit that cannot be collected tells the player once per order and opening, not every frame.
  OrderPtr mBlockedOrder;
  // A finished unit the wall clock has not caught up with is logged once as well.
  OrderPtr mLaggingOrder;
};
