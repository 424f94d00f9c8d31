/*
 * Runs the workshop window and holds static helpers for recipe lists that take their cells and
 * lists as arguments. Reset pauses the game, grows the cell list, refills it and taps the opening
 * cell; that tap goes through the cell to OnClickItemObj, which selects it and draws the recipe
 * page. Produce and collect change the player's data first and then call Refresh, which refills
 * the cells and taps the shown recipe again, so the page is redrawn by the same path as a tap.
 * While an order is on the page, OnFrame updates its countdown about once a second.
 */
#include "game/ui_inventory/WorkShopRootLogic.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Sprite.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/CameraCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/util/MoneyTools.h"
#include "game/core/util/TimeTools.h"
#include "game/services/AdUtil.h"
#include "game/services/Platform.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/ProduceDataGameData.h"
#include "game/ui/ShowParts.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/ShopRootLogic.h"
#include "game/ui_inventory/WorkShopItemObj.h"

#include <algorithm>

namespace {
constexpr int kOpenedEvent = 916;  // analytics: a workshop opened
constexpr int kTextBagFull = 2001;
constexpr int kTextNotEnough = 2006;
constexpr float kTickSeconds = 1.0f;  // unscaled seconds between two countdown refreshes
constexpr float kSwitchAdDelay = 0.1f;
constexpr const char* kSwitchCounter = "_switch_pages_times_";
constexpr int kSwitchAdEvery = 5;
constexpr const char* kNotCollectLog = "Not Collect!!!!!!!!!!!!!!!!";
constexpr float kProduceAnimSeconds = 1.0f;

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

void Enable(const engine::Ref<engine::Button>& button, bool enabled) {
  if (button) button->SetIsEnabled(enabled);
}
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

BUILDING_TYPE TypeOf(const std::shared_ptr<BuildingData>& building) {
  return static_cast<BUILDING_TYPE>(building ? building->ID : -1);
}
}  // namespace

void WorkShopRootLogic::Describe(engine::Fields<WorkShopRootLogic>& fields) {
  fields.Optional("ItemRootTable", &WorkShopRootLogic::ItemRootTable);
  // GrowItemObjList clones the first of these cells, so the layout has to supply at least one.
  fields.Required("ItemObjList", &WorkShopRootLogic::ItemObjList);
  fields.Optional("TitleLabel", &WorkShopRootLogic::TitleLabel);
  fields.Optional("DiamondLabel", &WorkShopRootLogic::DiamondLabel);
  fields.Optional("ItemNameLabel", &WorkShopRootLogic::ItemNameLabel);
  fields.Optional("ItemInfoLabel", &WorkShopRootLogic::ItemInfoLabel);
  fields.Optional("ItemIcon", &WorkShopRootLogic::ItemIcon);
  fields.Optional("ResourceItemObj", &WorkShopRootLogic::ResourceItemObj);
  fields.Optional("ResourceItemPicList", &WorkShopRootLogic::ResourceItemPicList);
  fields.Optional("ResourceItemLabel", &WorkShopRootLogic::ResourceItemLabel);
  fields.Optional("ProduceItemLabel", &WorkShopRootLogic::ProduceItemLabel);
  fields.Optional("NeedTimeLabel", &WorkShopRootLogic::NeedTimeLabel);
  fields.Optional("NeedTimeSlider", &WorkShopRootLogic::NeedTimeSlider);
  fields.Optional("UnlockRoot", &WorkShopRootLogic::UnlockRoot);
  fields.Optional("LockRoot", &WorkShopRootLogic::LockRoot);
  fields.Optional("LockLabel", &WorkShopRootLogic::LockLabel);
  fields.Optional("SpeedUpGoldLabel", &WorkShopRootLogic::SpeedUpGoldLabel);
  fields.Optional("ReduceNumBtn", &WorkShopRootLogic::ReduceNumBtn);
  fields.Optional("AddNumBtn", &WorkShopRootLogic::AddNumBtn);
  fields.Optional("SpeedUpBtn", &WorkShopRootLogic::SpeedUpBtn);
  fields.Optional("CollectBtn", &WorkShopRootLogic::CollectBtn);
  fields.Optional("ProduceBtn", &WorkShopRootLogic::ProduceBtn);
  fields.Handler("OnClickAddBtn", &WorkShopRootLogic::OnClickAddBtn);
  fields.Handler("OnClickReduceBtn", &WorkShopRootLogic::OnClickReduceBtn);
  fields.Handler("OnClickProduceBtn", &WorkShopRootLogic::OnClickProduceBtn);
  fields.Handler("OnClickCollectBtn", &WorkShopRootLogic::OnClickCollectBtn);
  fields.Handler("OnClickSpeedUpBtn", &WorkShopRootLogic::OnClickSpeedUpBtn);
  fields.Handler("OnClickAddDiamondBtn", &WorkShopRootLogic::OnClickAddDiamondBtn);
  fields.Handler("OnClickCloseBtn", &WorkShopRootLogic::OnClickCloseBtn);
}

// ---- shared by both workshop windows ----

void WorkShopRootLogic::GetEnableItemIdList(const std::vector<int>& produceIdList, std::vector<int>& newIdList,
                                            std::vector<int>& enableIdList) {
  newIdList.clear();
  enableIdList.clear();
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player) return;
  for (int id : produceIdList) {
    std::shared_ptr<ItemData> item = DataManager::GetItemDataById(id);
    if (!item) continue;
    // An Unlock_Id of -1 means no condition. Otherwise that item must have been produced before: a
    // recipe with Unlock_Id 12 stays out of both lists until 12 is in ProducedItemIdList.
    if (item->Unlock_Id != -1 && !Contains(player->ProducedItemIdList(), item->Unlock_Id)) continue;
    enableIdList.push_back(id);
    if (!Contains(player->ClickedItemIdList(), id)) newIdList.push_back(id);
  }
}

// Returns the new ids, the enabled ones not yet tapped; the full enabled list is worked out and
// dropped.
std::vector<int> WorkShopRootLogic::GetEnableItemIdList(const std::vector<int>& produceIdList) {
  std::vector<int> fresh, enabled;
  GetEnableItemIdList(produceIdList, fresh, enabled);
  return fresh;
}

// Cells are added and never removed, and the return value tells the caller whether the table needs
// laying out again. Cell 0 may be the selected one when it is copied, which is why the selection
// frame of each clone is turned off.
bool WorkShopRootLogic::GrowItemObjList(ItemObjRefs& cells, size_t count) {
  if (cells.empty() || !cells[0]) return false;
  engine::Object& model = cells[0]->GetObject();
  bool added = false;
  while (cells.size() < count) {
    engine::Object* clone = engine::World::Current().Clone(model, model.Parent());
    if (!clone) break;
    clone->SetName(std::to_string(cells.size()));
    clone->SetLocalScale(engine::Vec3(1.0f));
    WorkShopItemObj* cell = clone->GetComponent<WorkShopItemObj>();
    // Added even when the component is missing, so the size grows with each clone and the loop
    // ends; the code that walks the list skips empty cells.
    cells.emplace_back(cell);
    if (cell) cell->UnSelectItem();
    added = true;
  }
  return added;
}

void WorkShopRootLogic::FillItemObjList(ItemObjRefs& cells, const std::vector<int>& produceIdList,
                                        const std::vector<OrderPtr>& orders, const std::vector<int>& enableIds,
                                        const std::vector<int>& newIds) {
  // Enabled recipes come first and the locked ones after them, each group in the building's order.
  // With recipes 1, 2, 3 and 2 locked, the cells show 1, 3, 2, and every index from
  // enableIds.size() on, here 2, is drawn locked.
  std::vector<int> shown = enableIds;
  for (int id : produceIdList)
    if (!Contains(enableIds, id)) shown.push_back(id);
  // Only the first order is matched to a cell; a cell with any other recipe is reset with no
  // order.
  const OrderPtr first = orders.empty() ? nullptr : orders.front();
  for (size_t i = 0; i < cells.size(); ++i) {
    WorkShopItemObj* cell = cells[i].Get();
    if (!cell) continue;
    if (i >= shown.size()) {
      Show(&cell->GetObject(), false);
      continue;
    }
    Show(&cell->GetObject(), true);
    int id = shown[i];
    OrderPtr order = first && first->ItemId() == id ? first : nullptr;
    cell->Reset(id, order, i >= enableIds.size(), Contains(newIds, id));
  }
}

// Hidden cells are passed over because they can still hold the recipe of an earlier fill.
WorkShopItemObj* WorkShopRootLogic::FindItemObj(const ItemObjRefs& cells, int recipeId) {
  for (const auto& cell : cells)
    if (cell && cell->GetObject().ActiveSelf() && cell->RecipeId() == recipeId) return cell.Get();
  return nullptr;
}

// Fire is not counted in the back pack: being near one gives 1, otherwise 0.
int WorkShopRootLogic::ResourceHaveCount(int itemId) {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player) return 0;
  if (itemId == GameDefine::FireItemId) return player->IsNearFire() ? 1 : 0;
  return player->BackPackContainer() ? player->BackPackContainer()->GetItemStackNumById(itemId) : 0;
}

// Only the first number is coloured, and only while it falls short: 2 of 5 puts the 2 between the
// colour tags, 5 of 5 stays plain 5/5.
std::string WorkShopRootLogic::HaveNeedText(int have, int need) {
  std::string haveText = std::to_string(have);
  if (have < need) haveText = "[ff0000]" + haveText + "[-]";
  return haveText + "/" + std::to_string(need);
}

void WorkShopRootLogic::ShowResources(const std::shared_ptr<ItemData>& item, int amount,
                                      const std::vector<engine::Ref<engine::Object>>& roots,
                                      const std::vector<engine::Ref<engine::Sprite>>& pics,
                                      const std::vector<engine::Ref<engine::Label>>& labels) {
  const std::vector<int> none;
  const auto& ids = item ? item->ResourceIdList() : none;
  const auto& counts = item ? item->ResourceNumList() : none;
  // The shorter of the two lists counts, so an id without an amount is not shown; without an item
  // every slot is hidden.
  size_t used = std::min(ids.size(), counts.size());
  for (size_t i = 0; i < roots.size(); ++i) {
    Show(roots[i].Get(), i < used);
    if (i >= used) continue;
    std::shared_ptr<ItemData> ingredient = DataManager::GetItemDataById(ids[i]);
    if (i < pics.size() && pics[i] && ingredient) pics[i]->SetSpriteName(ingredient->BackPackIcon);
    if (i < labels.size()) SetText(labels[i], HaveNeedText(ResourceHaveCount(ids[i]), counts[i] * amount));
  }
}

std::string WorkShopRootLogic::LockText(const ItemData& item) {
  std::shared_ptr<ItemData> key = DataManager::GetItemDataById(item.Unlock_Id);
  return "Produce " + (key ? key->ItemNameS() : std::string("?")) + " to Unlock";
}

// Being in this list is what opens the recipes that name recipeId as their Unlock_Id, so the call
// has to come before the cells are refilled. Each id is added once.
void WorkShopRootLogic::MarkProduced(int recipeId) {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (player && !Contains(player->ProducedItemIdList(), recipeId)) player->ProducedItemIdList().push_back(recipeId);
}

// The orders and both id lists are renewed before FillItemObjList, which reads all three. Without
// a player or a building the lists and cells stay as they were.
void WorkShopRootLogic::RefreshItemObjs(const std::shared_ptr<BuildingData>& building, ItemObjRefs& cells,
                                        std::vector<OrderPtr>& orders, std::vector<int>& newIds,
                                        std::vector<int>& enableIds) {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player || !building) return;
  orders = player->GetProduceDataGameDataList(TypeOf(building));
  const std::vector<int>& recipes = building->ProduceIdList();
  GetEnableItemIdList(recipes, newIds, enableIds);
  FillItemObjList(cells, recipes, orders, enableIds, newIds);
}

// With an order under way its recipe is opened, so the player lands on the countdown; with none
// the first cell is. The tap goes through OnClickItem, which hands the cell to the workshop window
// that is active.
void WorkShopRootLogic::ClickOpeningItemObj(const ItemObjRefs& cells, const std::vector<OrderPtr>& orders) {
  if (!orders.empty()) {
    if (WorkShopItemObj* cell = FindItemObj(cells, orders.front()->ItemId())) cell->OnClickItem();
  } else if (!cells.empty() && cells[0]) {
    cells[0]->OnClickItem();
  }
}

// Searches by recipe and not by cell, since a refill can move a recipe: one just unlocked joins
// the enabled group further up.
void WorkShopRootLogic::ClickItemObjAgain(const ItemObjRefs& cells, const std::shared_ptr<ItemData>& shown,
                                          WorkShopItemObj* last) {
  if (shown) {
    if (WorkShopItemObj* cell = FindItemObj(cells, shown->ID)) cell->OnClickItem();
  } else if (last) {
    last->OnClickItem();
  }
}

// clickItem must not be null; OnClickItemObj tests it first. The old cell is cleared before the
// new one is set, so tapping the same cell twice leaves it selected.
void WorkShopRootLogic::SelectItemObj(engine::Ref<WorkShopItemObj>& current, WorkShopItemObj* clickItem,
                                      const std::vector<int>& enableIds) {
  if (current) current->UnSelectItem();
  current = clickItem;
  clickItem->SelectItem();
  clickItem->HideNewMark();
  const std::shared_ptr<ItemData>& recipe = clickItem->CurItemData();
  PlayerDataManager* player = GameManager::CurPlayerData();
  // A locked recipe is not recorded as seen, so it still gets its new mark once it is unlocked.
  if (recipe && player && Contains(enableIds, recipe->ID) && !Contains(player->ClickedItemIdList(), recipe->ID))
    player->ClickedItemIdList().push_back(recipe->ID);
}

void WorkShopRootLogic::OpenDiamondShop() {
  AdUtil::ShowAdWhenSwitch(kSwitchAdDelay, kSwitchCounter, kSwitchAdEvery);
  if (!UIManager::Exists()) return;
  UIManager::Instance()->ShowUI(UIInfo::ShopRoot, [](bool, const std::any&) {
    if (ShopRootLogic* shop = ShopRootLogic::Instance()) shop->Reset(SHOP_TYPE::DIAMOND);
  });
}

// ---- the workshop window ----

void WorkShopRootLogic::Reset(const std::shared_ptr<BuildingData>& curData, engine::Object* camTargetTrans) {
  Platform::logEventMap(kOpenedEvent);
  // The game stands still until OnClickCloseBtn sets the scale back to 1; OnFrame therefore counts
  // in unscaled time.
  engine::Time::SetTimeScale(0.0f);
  if (CameraCtl::Exists() && camTargetTrans) CameraCtl::Instance()->LerpToTarget(camTargetTrans);
  mCurBuildingData = curData;
  if (!curData) return;
  if (TitleLabel) TitleLabel->SetText(curData->Name);
  // The cells must exist before RefreshItemObjList fills them, and be filled before the opening
  // tap reads a recipe from one.
  if (GrowItemObjList(ItemObjList, curData->ProduceIdList().size()) && ItemRootTable) ItemRootTable->Reposition();
  RefreshItemObjList();
  ClickOpeningItemObj(ItemObjList, mCurProduceDataList);
}

void WorkShopRootLogic::Refresh() {
  RefreshItemObjList();
  ClickItemObjAgain(ItemObjList, mCurItemData, mCurItemObj.Get());
}

void WorkShopRootLogic::RefreshItemObjList() {
  RefreshItemObjs(mCurBuildingData, ItemObjList, mCurProduceDataList, newIdList, enableIdList);
}

void WorkShopRootLogic::OnClickItemObj(WorkShopItemObj* clickItem) {
  if (!clickItem) return;
  SelectItemObj(mCurItemObj, clickItem, enableIdList);
  const std::shared_ptr<ItemData>& recipe = clickItem->CurItemData();
  const OrderPtr& order = clickItem->CurProduceData();
  // A recipe in production shows its ordered amount; any other starts at 1.
  ShowPage(recipe, order, order ? order->TargetProduceNum : 1);
}

void WorkShopRootLogic::ShowPage(const std::shared_ptr<ItemData>& itemData, const OrderPtr& order, int amount) {
  // While an order exists, the pages of other recipes show no buttons, so no second order can be
  // started from them.
  RefreshWorkShopInfoPage(itemData, order, amount, order || mCurProduceDataList.empty());
}

void WorkShopRootLogic::RefreshWorkShopInfoPage(const std::shared_ptr<ItemData>& itemData, const OrderPtr& produceData,
                                                int produceNum, bool isShowBtn) {
  mCurItemData = itemData;
  mCurNeedProduceNum = produceNum;
  mCurProduceGameData = produceData;
  if (!itemData) return;
  SetText(ItemNameLabel, itemData->ItemNameS());
  SetText(ItemInfoLabel, itemData->DescriptionS());
  UpdateMoney();
  if (ItemIcon) ItemIcon->SetSpriteName(itemData->BackPackIcon);
  ShowResources(itemData, produceNum, ResourceItemObj, ResourceItemPicList, ResourceItemLabel);
  SetText(ProduceItemLabel, std::to_string(produceNum));
  if (Contains(enableIdList, itemData->ID)) {
    Show(UnlockRoot.Get(), true);
    Show(LockRoot.Get(), false);
    if (produceData) {
      UpdateTimeLine();
      Enable(AddNumBtn, false);
      Enable(ReduceNumBtn, false);
    } else {
      // The whole time is the amount times the time of one piece, so 3 pieces at 90 give 270; the
      // amount is widened first to keep a large product from overflowing an int.
      SetText(NeedTimeLabel, TimeTools::GetMinSecStr(static_cast<int64_t>(produceNum) * itemData->ProduceTime));
      Show(ProduceBtn, true);
      Show(CollectBtn, false);
      Show(SpeedUpBtn, false);
      if (NeedTimeSlider) NeedTimeSlider->SetValue(0.0f);
      Enable(ProduceBtn, produceNum != 0);
      Enable(ReduceNumBtn, produceNum != 0);
      Enable(AddNumBtn, true);
    }
  } else {
    Show(UnlockRoot.Get(), false);
    Show(LockRoot.Get(), true);
    SetText(LockLabel, LockText(*itemData));
  }
  // Comes last because the branches above may just have shown some of these buttons.
  if (!isShowBtn) {
    Show(ProduceBtn, false);
    Show(CollectBtn, false);
    Show(SpeedUpBtn, false);
  }
}

void WorkShopRootLogic::UpdateTimeLine() {
  const OrderPtr order = mCurProduceGameData;
  // OnFrame calls this whatever page is shown; one without an order has nothing to count down.
  if (!order) return;
  int done = order->GetCurProduceNum();
  if (NeedTimeSlider) NeedTimeSlider->SetValue(order->GetProducePercent());
  SetText(NeedTimeLabel, TimeTools::GetMinSecStr(order->GetRemainTime()));
  Show(ProduceBtn, false);
  if (done >= order->TargetProduceNum) {
    Show(SpeedUpBtn, false);
    Show(CollectBtn, true);
  } else {
    Show(SpeedUpBtn, true);
    Enable(SpeedUpBtn, true);
    Show(CollectBtn, false);
    // Priced anew at each refresh from the time left; OnClickSpeedUpBtn works it out again, so the
    // amount taken follows the time left at the tap.
    SetText(SpeedUpGoldLabel,
            std::to_string(MoneyTools::GetProduceSpeedUpMoney(static_cast<int>(order->GetRemainTime()))));
  }
  Enable(AddNumBtn, false);
  Enable(ReduceNumBtn, false);
}

void WorkShopRootLogic::OnFrame() {
  timeCount += engine::Time::UnscaledDeltaTime();
  if (timeCount > kTickSeconds) {
    // Subtracting keeps the remainder: at 1.25 the next refresh is due after a further 0.75 s. A
    // long frame gives one refresh, and the frames after it catch up.
    timeCount -= kTickSeconds;
    UpdateTimeLine();
  }
}

// targetNum is the total amount, not the extra: at 2 per piece and a targetNum of 3 the back pack
// must hold 6. A recipe without ingredients passes.
bool WorkShopRootLogic::IsHaveEnoughResource(int targetNum) {
  if (!mCurItemData) return false;
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player) return false;
  const auto& ids = mCurItemData->ResourceIdList();
  const auto& counts = mCurItemData->ResourceNumList();
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    // The fire is stood by, not carried: it is met near a fire whatever the amount, as the order itself judges.
    if (ids[i] == GameDefine::FireItemId) {
      if (!player->IsNearFire()) return false;
    } else if (ResourceHaveCount(ids[i]) < targetNum * counts[i]) {
      return false;
    }
  }
  return true;
}

void WorkShopRootLogic::OnClickAddBtn() {
  if (!mCurItemData) return;
  // Tests the amount as it would be after the tap, so the number is not raised beyond what the
  // ingredients cover.
  if (!IsHaveEnoughResource(mCurNeedProduceNum + 1)) {
    SystemTipRootLogic::ShowTips(DataManager::GetTextById(kTextNotEnough));
    return;
  }
  ShowPage(mCurItemData, mCurProduceGameData, mCurNeedProduceNum + 1);
}

void WorkShopRootLogic::OnClickReduceBtn() {
  // Stops at 1: an amount of 2 goes to 1, an amount of 1 stays.
  if (!mCurItemData || mCurNeedProduceNum < 2) return;
  ShowPage(mCurItemData, mCurProduceGameData, mCurNeedProduceNum - 1);
}

void WorkShopRootLogic::OnClickProduceBtn() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player || !mCurItemData || !mCurBuildingData) return;
  if (!player->ProduceItem(mCurItemData, mCurNeedProduceNum, TypeOf(mCurBuildingData))) return;
  UIManager::UpdateBackPackUI();
  engine::Ref<WorkShopRootLogic> self(this);
  Refresh();
  // The Ref is tested after Refresh so that the hero's animation is started only while the window
  // still exists.
  if (!self) return;
  if (MainPlayerCtl* hero = ObjManager::MainPlayer().Get()) hero->ProduceItem(kProduceAnimSeconds);
}

void WorkShopRootLogic::OnClickCollectBtn() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player || !mCurBuildingData || !mCurProduceGameData) return;
  CollectOrder(*player, mCurProduceGameData->ItemId(), false);
}

void WorkShopRootLogic::OnClickSpeedUpBtn() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player || !mCurBuildingData || !mCurProduceGameData) return;
  int recipe = mCurProduceGameData->ItemId();
  // Room for the whole order is checked before any diamonds are taken, so a full back pack costs
  // nothing.
  if (!player->BackPackContainer() ||
      !player->BackPackContainer()->IsContainerHaveEnoughSize(recipe, mCurProduceGameData->TargetProduceNum)) {
    SystemTipRootLogic::ShowTips(DataManager::GetTextById(kTextBagFull));
    return;
  }
  int price = MoneyTools::GetProduceSpeedUpMoney(static_cast<int>(mCurProduceGameData->GetRemainTime()));
  engine::Ref<WorkShopRootLogic> self(this);
  if (!player->ConsumeDiamond(price) || !self) return;
  CollectOrder(*player, recipe, true);
}

void WorkShopRootLogic::CollectOrder(PlayerDataManager& player, int recipe, bool spedUp) {
  if (!player.CollectItem(mCurProduceGameData, TypeOf(mCurBuildingData), spedUp)) {
    engine::Log::Info(kNotCollectLog);
    return;
  }
  // Must run before Refresh, which works out the enabled recipes from the produced list: those
  // that waited for this recipe are then drawn unlocked at once.
  MarkProduced(recipe);
  UIManager::UpdateBackPackUI();
  Refresh();
}

void WorkShopRootLogic::OnClickAddDiamondBtn() { OpenDiamondShop(); }

// Undoes what Reset did, the stopped time and the moved camera, before the window is closed.
void WorkShopRootLogic::OnClickCloseBtn() {
  engine::Time::SetTimeScale(1.0f);
  if (CameraCtl::Exists()) CameraCtl::Instance()->LerpBack();
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::WorkShopRoot);
}

void WorkShopRootLogic::UpdateMoney() {
  if (PlayerDataManager* player = GameManager::CurPlayerData())
    SetText(DiamondLabel, std::to_string(player->Diamond()));
}
