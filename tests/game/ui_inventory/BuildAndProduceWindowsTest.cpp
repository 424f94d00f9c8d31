// The build window's material check and the production window's amounts, orders and rows, on the shipped
// templates.

#include "engine/time/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/ProduceDataGameData.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowComponents.h"
#include "game/ui_inventory/BuildingRootLogic.h"
#include "game/ui_inventory/InventoryComponents.h"
#include "game/ui_inventory/ProduceLine.h"
#include "game/ui_inventory/ProduceRootLogic.h"
#include "game/ui_inventory/Recipeline.h"
#include "tests/game/ui/HudFixture.h"

#include <memory>
#include <string>

namespace {

using engine::Time;

// Opens the windows through the manager for one building site. A test first edits the building's
// cost or recipes in the table row, then fills the pack, and opens the window last, because the
// rows are drawn from both.
class BuildAndProduceWindowsTest : public testing_support::HudFixture {
 protected:
  static constexpr int kSite = 2007;  // stands for any building in these tables

  // The component types are registered before the windows are prepared, since the templates refer
  // to them. The time scale is global and the build window sets it to 0, so it is put to 1 here
  // and again in TearDown.
  void SetUp() override {
    HudFixture::SetUp();
    RegisterInventoryComponents();
    mManager = ShippedWindows();
    mSite = std::make_shared<SceneItemGameData>();
    mSite->SetItemData(DataManager::GetSceneItemDataById(kSite));
    Time::SetTimeScale(1.0f);
  }
  void TearDown() override {
    Time::SetTimeScale(1.0f);
    HudFixture::TearDown();
  }

  PlayerDataManager& Data() { return mGame->PlayerData(); }
  ItemContainer& Pack() { return *Data().BackPackContainer(); }
  // The stack takes its container type from the container it goes into, so the same helper serves
  // the pack and the store house. It has to return void because ASSERT_TRUE leaves the function
  // with a plain return.
  static void Put(ItemContainer& container, int id, int count) {
    ItemDataGameData stack(container.ContainerType());
    stack.SetItemId(id);
    stack.SetStackNum(count);
    ASSERT_TRUE(container.ForceAddItem(stack, -1));
  }
  /// The site's building row, given a cost or recipes before anything reads them.
  BuildingData& Building() { return *mSite->GetBuildingData(); }

  BuildingRootLogic* OpenBuild() {
    auto site = mSite;
    // Reset runs inside the callback, when the window exists and its Instance can be used. The
    // site is captured by value, so the shared pointer stays valid however long the callback is
    // kept.
    mManager->ShowUI(UIInfo::BuildingRoot,
                     [site](bool, const std::any&) { BuildingRootLogic::Instance()->Reset(site, nullptr); });
    Steps(1);
    return BuildingRootLogic::Instance();
  }
  ProduceRootLogic* OpenProduce() {
    auto site = mSite;
    mManager->ShowUI(UIInfo::ProduceRoot, [site](bool, const std::any&) { ProduceRootLogic::Instance()->Reset(site); });
    Steps(1);
    return ProduceRootLogic::Instance();
  }
  /// The shown recipe row of an item.
  static Recipeline* RowOf(ProduceRootLogic& window, int itemId) {
    for (auto& row : window.RecipeLineList)
      if (row && row->GetObject().ActiveSelf() && row->CurItemData() && row->CurItemData()->ID == itemId)
        return row.Get();
    return nullptr;
  }

  UIManager* mManager = nullptr;
  std::shared_ptr<SceneItemGameData> mSite;
};

TEST_F(BuildAndProduceWindowsTest, TheBuildWindowCountsOnlyTheBackpackAndRedsWhatIsShort) {
  // Materials are separated by semicolons and written as id_count, here four wood and four stone.
  Building().Resource = "1001_4;1002_4";
  Put(Pack(), kWood, 4);
  Put(*Data().StoreHouseContainer()[0], kStone, 20);  // stored, so it does not count
  BuildingRootLogic* window = OpenBuild();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(window->ResourceNumLabelList[0]->Text(), "4/4");
  // This window writes have/need and colours the held number alone; the production window writes
  // need/have and colours its whole label.
  EXPECT_EQ(window->ResourceNumLabelList[1]->Text(), "[ff0000]0[-]/4");
  EXPECT_FALSE(window->ResourRootList[2]->ActiveSelf()) << "slots beyond the list are hidden";
  EXPECT_FALSE(window->CanBuild());
  EXPECT_FALSE(window->BuildBtnWidget->GetComponent<engine::Button>()->IsEnabled());
  window->OnClickBuildBtn();
  EXPECT_TRUE(BuildingRootLogic::IsActive()) << "a short build does nothing";

  Put(Pack(), kStone, 4);
  // The added stone is counted when the window is reset, so the label and the button are checked
  // after this call.
  window->Reset(mSite, nullptr);
  EXPECT_EQ(window->ResourceNumLabelList[1]->Text(), "4/4");
  EXPECT_TRUE(window->CanBuild());
  EXPECT_TRUE(window->BuildBtnWidget->GetComponent<engine::Button>()->IsEnabled());
  window->OnClickBuildBtn();
  EXPECT_FALSE(BuildingRootLogic::IsActive()) << "building closes the window; the work takes over";
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Pack().GetItemStackNumById(kStone), 4) << "nothing is taken before the work is done";
}

TEST_F(BuildAndProduceWindowsTest, ASiteWithMoreMaterialsThanSlotsChecksTheSlotsItShows) {
  // Five materials meet four slots. The pack is given the first four and lacks 5001, so the result
  // depends on whether the fifth is looked at.
  Building().Resource = "1001_1;1002_1;6001_1;7001_1;5001_1";
  Put(Pack(), kWood, 1);
  Put(Pack(), kStone, 1);
  Put(Pack(), kBerry, 1);
  Put(Pack(), kHelmet, 1);
  BuildingRootLogic* window = OpenBuild();
  ASSERT_EQ(window->ResourRootList.size(), 4u);
  for (auto& slot : window->ResourRootList) EXPECT_TRUE(slot->ActiveSelf());
  EXPECT_TRUE(window->CanBuild()) << "the fifth material has no slot and goes unchecked";
}

TEST_F(BuildAndProduceWindowsTest, AddAndReduceFollowWhatTheBackpackCovers) {
  Building().Produce = "4001;5001";  // the axe takes 2 wood a unit
  Put(Pack(), kWood, 4);
  ProduceRootLogic* window = OpenProduce();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Time::TimeScale(), 1.0f) << "the production window leaves the game running";
  Recipeline* axe = RowOf(*window, kAxe);
  ASSERT_NE(axe, nullptr);
  // Reads the label afresh at each call, as every press rewrites it.
  auto need = [&] { return axe->ResourceNumLabelList[0]->Text(); };
  // One axe takes 2 wood and 4 are held. Adding goes from 1 to 2 (4/4, covered) and to 3 (6/4,
  // short), then stops, because an amount that is already short cannot be raised. So the counter
  // can stand one above what is covered. Reducing goes back down and stops at 1.
  struct Step {
    const char* press;
    int amount;
    const char* label;  // need/have
    bool covered;
  };
  const Step steps[] = {
      {"add", 2, "4/4", true},    {"add", 3, "6/4", false},   {"add", 3, "6/4", false},
      {"reduce", 2, "4/4", true}, {"reduce", 1, "2/4", true}, {"reduce", 1, "2/4", true},
  };
  EXPECT_EQ(axe->CurProduceNum(), 1);
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.press) + " to " + std::to_string(step.amount));
    if (std::string(step.press) == "add")
      axe->OnClickAddBtn();
    else
      axe->OnClickReduceBtn();
    EXPECT_EQ(axe->CurProduceNum(), step.amount);
    EXPECT_EQ(need(), step.label);
    EXPECT_EQ(axe->IsCanProduce(), step.covered);
    EXPECT_EQ(axe->ResourceNumLabelList[0]->GetColor().g, step.covered ? 1.0f : 0.0f) << "short is red";
  }
  // Neither row was chosen by a click of its own; pressing add or reduce was enough.
  EXPECT_EQ(window->CurRecipeLine.Get(), axe) << "the buttons choose their row";
}

TEST_F(BuildAndProduceWindowsTest, ProducingOrdersTheChosenAmountAndPutsEveryRowBackToOne) {
  Building().Produce = "4001;5001";
  Put(Pack(), kWood, 6);
  ProduceRootLogic* window = OpenProduce();
  // With no row chosen the button must leave the order list empty.
  window->OnClickProduceBtn();
  EXPECT_TRUE(Data().GetProduceDataGameDataList(BUILDING_TYPE::STORE_HOUSE).empty()) << "no row chosen";

  Recipeline* axe = RowOf(*window, kAxe);
  Recipeline* plank = RowOf(*window, kPlank);
  // Both rows are raised to 2, and the axe is pressed last and so is the chosen one. Two axes at 2
  // wood each take 4 of the 6, which leaves 2 and orders no planks.
  plank->OnClickAddBtn();
  axe->OnClickAddBtn();
  window->OnClickProduceBtn();
  // A reference to the live list, so the checks further down see later changes without asking for
  // it again.
  auto& orders = Data().GetProduceDataGameDataList(BUILDING_TYPE::STORE_HOUSE);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0]->ItemId(), kAxe);
  EXPECT_EQ(orders[0]->TargetProduceNum, 2);
  EXPECT_EQ(Pack().GetItemStackNumById(kWood), 2);
  EXPECT_EQ(axe->CurProduceNum(), 1);
  EXPECT_EQ(plank->CurProduceNum(), 1);
  ASSERT_TRUE(window->ProduceLineList[0]->GetObject().ActiveSelf());
  EXPECT_EQ(window->ProduceLineList[0]->ProduceNumLabel->Text(), "0/2");
  EXPECT_EQ(window->ProduceLineList[0]->RestTimeLabel->Text(), "00:20");

  // Not covered: refused, and nothing changes.
  axe->OnClickAddBtn();
  // The remaining 2 wood cover one axe. The first press raises the amount to 2, which needs 4 and
  // is short, and this one changes nothing more.
  axe->OnClickAddBtn();
  window->OnClickProduceBtn();
  EXPECT_EQ(orders[0]->TargetProduceNum, 2);
  EXPECT_EQ(Pack().GetItemStackNumById(kWood), 2);
}

TEST_F(BuildAndProduceWindowsTest, EveryOrderGetsARowAndADoneOrderIsCollected) {
  Building().Produce = "4001;5001";
  // The orders are placed before the window opens, so its first drawing has to make enough rows
  // for all three.
  auto& orders = Data().GetProduceDataGameDataList(BUILDING_TYPE::STORE_HOUSE);
  int64_t now = Time::WallSeconds();
  orders.push_back(std::make_shared<ProduceDataGameData>(kPlank, 2, now - 1000));  // done long ago
  orders.push_back(std::make_shared<ProduceDataGameData>(kAxe, 1, now));
  // The berry is not among the building's recipes, yet its order gets a row, as rows follow the
  // order list and not the recipes.
  orders.push_back(std::make_shared<ProduceDataGameData>(kBerry, 1, now));
  ProduceRootLogic* window = OpenProduce();
  ASSERT_EQ(window->ProduceLineList.size(), 3u);
  // Rows are named by their index from 0, so the third is "2".
  EXPECT_EQ(window->ProduceLineList[2]->GetObject().Name(), "2");
  for (auto& row : window->ProduceLineList) EXPECT_TRUE(row->GetObject().ActiveSelf());
  EXPECT_EQ(window->ProduceLineList[0]->ProduceNumLabel->Text(), "2/2");

  // Collecting works on the chosen order, so the row is picked first. The two finished planks go
  // to the pack, the list shrinks from three to two, and the third row is left with nothing to
  // show.
  window->OnClickProduceLine(window->ProduceLineList[0].Get());
  window->OnClickCollectBtn();
  EXPECT_EQ(Pack().GetItemStackNumById(kPlank), 2);
  EXPECT_EQ(orders.size(), 2u);
  EXPECT_FALSE(window->ProduceLineList[2]->GetObject().ActiveSelf()) << "rows beyond the orders hide";
  EXPECT_EQ(window->CurProduceLine.Get(), nullptr);
}

TEST_F(BuildAndProduceWindowsTest, AFireIngredientIsCoveredWhileThePlayerStandsByAFire) {
  // Changes the item's own table row, so it has to come before the window reads the recipe: one
  // wood and one fire for each plank.
  DataManager::GetItemDataById(kPlank)->Resource = "1001_1;999001_1";
  Building().Produce = "5001";
  Put(Pack(), kWood, 3);
  ProduceRootLogic* window = OpenProduce();
  Recipeline* plank = RowOf(*window, kPlank);
  EXPECT_FALSE(plank->IsCanProduce()) << "no fire near";
  // Changing the flag does not redraw the row, which still counts as short from its last drawing.
  // The press that follows is therefore refused a higher amount, and Reset is needed to check the
  // fire again.
  Data().SetIsNearFire(true);
  plank->OnClickAddBtn();
  EXPECT_EQ(plank->CurProduceNum(), 1) << "the amount was not covered when pressed";
  plank->Reset(kPlank, 1);
  EXPECT_TRUE(plank->IsCanProduce());
  plank->OnClickAddBtn();
  // Three wood cover three planks, so both presses count and the amount goes from 1 to 3. The wood
  // needed grows with it, but the fire stays at one.
  plank->OnClickAddBtn();
  EXPECT_EQ(plank->CurProduceNum(), 3);
  EXPECT_EQ(plank->ResourceNumLabelList[1]->Text(), "1/1") << "one fire serves any amount";
}

}  // namespace
