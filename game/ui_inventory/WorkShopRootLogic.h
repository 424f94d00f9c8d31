#pragma once
// The workshop window of a building: pick a recipe, choose how many, start an order that runs on the wall clock
// (also while the window is closed or the game is off), watch it count down, collect it or finish it for diamonds.
// It also owns the recipe rule both workshop windows share.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Grid;
class Label;
class Object;
class ProgressBar;
class Sprite;
}  // namespace engine
class BuildingData;
class ItemData;
class PlayerDataManager;
class ProduceDataGameData;
class WorkShopItemObj;

class WorkShopRootLogic : public UIBase<WorkShopRootLogic> {
 public:
  using OrderPtr = std::shared_ptr<ProduceDataGameData>;

  static void Describe(engine::Fields<WorkShopRootLogic>& fields);

  /// Of the recipe ids in table order, those available (never locked, or their unlocking item made once) and,
  /// of those, the ones never opened in a workshop window.
  static void GetEnableItemIdList(const std::vector<int>& produceIdList, std::vector<int>& newIdList,
                                  std::vector<int>& enableIdList);
  /// The available recipes never opened: what the produce badge counts.
  static std::vector<int> GetEnableItemIdList(const std::vector<int>& produceIdList);

  /// Opens on a building's recipes with the camera aimed at a point; pauses the game.
  void Reset(const std::shared_ptr<BuildingData>& curData, engine::Object* camTargetTrans);
  /// Rebuilds the lines and shows the same recipe again.
  void Refresh();
  /// Rebuilds the lines from the building's recipes and orders.
  void RefreshItemObjList();
  /// Selects a line and shows its page.
  void OnClickItemObj(WorkShopItemObj* clickItem);
  /// Fills the page for a recipe, the order it shows (or none) and an amount.
  void RefreshWorkShopInfoPage(const std::shared_ptr<ItemData>& itemData, const OrderPtr& produceData, int produceNum,
                               bool isShowBtn);
  /// The order's countdown and the buttons that follow it.
  void UpdateTimeLine();
  /// Whether the backpack holds the materials for targetNum units of the page's recipe.
  bool IsHaveEnoughResource(int targetNum);

  void OnClickAddBtn();
  void OnClickReduceBtn();
  void OnClickProduceBtn();
  void OnClickCollectBtn();
  void OnClickSpeedUpBtn();
  void OnClickAddDiamondBtn();
  void OnClickCloseBtn();
  /// Redraws the diamonds the window shows.
  void UpdateMoney();

  void OnFrame() override;

  const std::shared_ptr<ItemData>& CurItemData() const { return mCurItemData; }
  const OrderPtr& CurProduceGameData() const { return mCurProduceGameData; }
  int CurNeedProduceNum() const { return mCurNeedProduceNum; }

  // What both workshop windows do alike.
  using ItemObjRefs = std::vector<engine::Ref<WorkShopItemObj>>;
  /// Clones line 0 until there are count lines, each named by its index; true when any was added.
  static bool GrowItemObjList(ItemObjRefs& cells, size_t count);
  /// Draws the lines: available recipes first, then locked ones, each in table order; only the line of the first
  /// order's item carries that order. Lines beyond the recipes are hidden.
  static void FillItemObjList(ItemObjRefs& cells, const std::vector<int>& produceIdList,
                              const std::vector<OrderPtr>& orders, const std::vector<int>& enableIds,
                              const std::vector<int>& newIds);
  /// The first line showing a recipe, or null.
  static WorkShopItemObj* FindItemObj(const ItemObjRefs& cells, int recipeId);
  /// How many of an ingredient the player has toward a recipe: the backpack's count, or 1 for the fire while near
  /// one.
  static int ResourceHaveCount(int itemId);
  /// "have/need", the have in red when short.
  static std::string HaveNeedText(int have, int need);
  /// Draws the ingredient slots of amount units of a recipe.
  static void ShowResources(const std::shared_ptr<ItemData>& item, int amount,
                            const std::vector<engine::Ref<engine::Object>>& roots,
                            const std::vector<engine::Ref<engine::Sprite>>& pics,
                            const std::vector<engine::Ref<engine::Label>>& labels);
  /// What a locked recipe says it needs.
  static std::string LockText(const ItemData& item);
  /// Appends a recipe to the produced list once it is collected, so the recipes it unlocks open.
  static void MarkProduced(int recipeId);
  /// Reads a building's orders and available recipes and draws its lines.
  static void RefreshItemObjs(const std::shared_ptr<BuildingData>& building, ItemObjRefs& cells,
                              std::vector<OrderPtr>& orders, std::vector<int>& newIds, std::vector<int>& enableIds);
  /// On opening: selects the line of the first order, or the first line when there is no order.
  static void ClickOpeningItemObj(const ItemObjRefs& cells, const std::vector<OrderPtr>& orders);
  /// After a rebuild: selects the shown recipe's line again, or else the last selected line.
  static void ClickItemObjAgain(const ItemObjRefs& cells, const std::shared_ptr<ItemData>& shown,
                                WorkShopItemObj* last);
  /// Moves the selection to a line, takes its new mark off and counts an available recipe as opened.
  static void SelectItemObj(engine::Ref<WorkShopItemObj>& current, WorkShopItemObj* clickItem,
                            const std::vector<int>& enableIds);
  /// Opens the diamond shop (now and then after an ad).
  static void OpenDiamondShop();

  engine::Ref<engine::Grid> ItemRootTable;
  std::vector<engine::Ref<WorkShopItemObj>> ItemObjList;
  engine::Ref<engine::Label> TitleLabel;  // optional: the building's name
  engine::Ref<engine::Label> DiamondLabel;
  engine::Ref<engine::Label> ItemNameLabel;
  engine::Ref<engine::Label> ItemInfoLabel;
  engine::Ref<engine::Sprite> ItemIcon;
  std::vector<engine::Ref<engine::Object>> ResourceItemObj;
  std::vector<engine::Ref<engine::Sprite>> ResourceItemPicList;
  std::vector<engine::Ref<engine::Label>> ResourceItemLabel;
  engine::Ref<engine::Label> ProduceItemLabel;
  engine::Ref<engine::Label> NeedTimeLabel;
  engine::Ref<engine::ProgressBar> NeedTimeSlider;
  engine::Ref<engine::Object> UnlockRoot;
  engine::Ref<engine::Object> LockRoot;
  engine::Ref<engine::Label> LockLabel;
  engine::Ref<engine::Label> SpeedUpGoldLabel;
  engine::Ref<engine::Button> ReduceNumBtn;
  engine::Ref<engine::Button> AddNumBtn;
  engine::Ref<engine::Button> SpeedUpBtn;
  engine::Ref<engine::Button> CollectBtn;
  engine::Ref<engine::Button> ProduceBtn;

  std::vector<int> enableIdList;
  std::vector<int> newIdList;
  float timeCount = 0.0f;  // unscaled seconds toward the next countdown refresh

 private:
  std::shared_ptr<BuildingData> mCurBuildingData;
  engine::Ref<WorkShopItemObj> mCurItemObj;
  std::shared_ptr<ItemData> mCurItemData;
  int mCurNeedProduceNum = 1;
  OrderPtr mCurProduceGameData;
  std::vector<OrderPtr> mCurProduceDataList;
  /// Fills the page; its buttons show while it shows an order or no order runs at the building.
  void ShowPage(const std::shared_ptr<ItemData>& itemData, const OrderPtr& order, int amount);
  /// Collects the page's order (paid to finish early or done), then opens what the recipe unlocks and redraws.
  void CollectOrder(PlayerDataManager& player, int recipe, bool spedUp);
};
