// The loot-box and storehouse windows on the shipped templates: what take all, double taps, closing and the page
// purchase move, and what they tell the player.

#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/GameDefine.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/ui/GetItemTipLogic.h"
#include "game/ui/GetItemline.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui/SystemTipLine.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowComponents.h"
#include "game/ui_inventory/BoxRootLogic.h"
#include "game/ui_inventory/InventoryComponents.h"
#include "game/ui_inventory/ItemPackLogic.h"
#include "game/ui_inventory/ItemRootLogic.h"
#include "game/ui_inventory/StoreHouseRootLogic.h"
#include "game/ui_inventory/StoreHouseTopBtnLine.h"
#include "game/world/SceneManager.h"
#include "tests/game/ui/HudFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Time;
using GainList = std::vector<std::string>;

/// Notes the NPCs and scene items the loot window clears.
class ClearingSceneManager : public SceneManager {
 public:
  // Both overrides only append the id they are given, so an empty list proves that nothing was
  // cleared, and a list of one id proves a single call.
  void RecycleNpcById(int id) override { Npcs.push_back(id); }
  void RecycleSceneItemById(int id) override { Items.push_back(id); }
  std::vector<int> Npcs, Items;
};

// The tests call the windows' click handlers directly instead of moving fingers, then read the
// result back from the containers, the tip lists and the time scale.
class ContainerWindowsTest : public testing_support::HudFixture {
 protected:
  // The base set-up has to come first, because the lines after it already use mGame.
  void SetUp() override {
    HudFixture::SetUp();
    RegisterInventoryComponents();
    mManager = ShippedWindows();
    mScene = std::make_shared<ClearingSceneManager>();
    // The game and the fixture share this scene manager, so a test can read through mScene what a
    // closing window asked to have cleared.
    mGame->SetCurSceneManager(mScene);
    // The windows set the scale to 0 while open and back to 1 on closing. Starting from 1 gives
    // both checks a known base.
    Time::SetTimeScale(1.0f);
  }
  void TearDown() override {
    mGame->SetCurSceneManager(nullptr);
    // The scale is static state. A test that stops with a window still open would otherwise hand a
    // standing clock to the next one.
    Time::SetTimeScale(1.0f);
    HudFixture::TearDown();
  }

  PlayerDataManager& Data() { return mGame->PlayerData(); }
  ItemContainer& Pack() { return *Data().BackPackContainer(); }

  /// Puts a new stack into a container; marked as having been in the back pack when asked.
  static void Put(ItemContainer& container, int id, int count, bool wasInBag = false) {
    // The record is made with the type of the container it goes into, so the same helper serves
    // box, back pack and storehouse page.
    ItemDataGameData stack(container.ContainerType());
    stack.SetItemId(id);
    stack.SetStackNum(count);
    // This flag decides whether take all reports the stack as a find: 5 unmarked wood give the
    // line "+ 5", 3 marked stone give none.
    stack.SetIsInBag(wasInBag);
    // A failed ASSERT leaves only this helper. The calling test is marked as failed but runs on.
    ASSERT_TRUE(container.ForceAddItem(stack, -1));
  }
  /// Fills every empty back-pack cell with a full stack of stone.
  void FillPack() {
    while (Pack().GetFirstEmptyItemIndex() >= 0) Put(Pack(), kStone, 20);
  }
  static int Count(const ItemContainer& container, int id) { return container.GetItemStackNumById(id); }

  // Pass -1 for a box that belongs to no NPC; any clearing on close goes by this id.
  BoxRootLogic* OpenBox(const std::shared_ptr<ItemContainer>& box, int npcId) {
    // The callback captures the box pointer by value, so the container stays alive however long
    // the callback is kept.
    mManager->ShowUI(UIInfo::BoxRoot,
                     [box, npcId](bool, const std::any&) { BoxRootLogic::Instance()->Reset(box, npcId); });
    Steps(1);  // first frames: the grids take the window's handlers
    return BoxRootLogic::Instance();
  }
  StoreHouseRootLogic* OpenStore() {
    // Reset(0) opens the first page, which is why the tests find page 0 as the current box
    // container right after this.
    mManager->ShowUI(UIInfo::StoreHouseRoot, [](bool, const std::any&) { StoreHouseRootLogic::Instance()->Reset(0); });
    Steps(1);
    return StoreHouseRootLogic::Instance();
  }
  /// The cell of a grid that shows a record.
  static ItemRootLogic* CellOf(ItemPackLogic& grid, const std::shared_ptr<ItemDataGameData>& record) {
    // Compares the record's address, not its contents, so pass the pointer the container itself
    // hands out; an equal copy finds nothing. A null record would match the first locked cell,
    // since such a cell holds none.
    for (auto& cell : grid.ItemUIList)
      if (cell && cell->ItemGameData() == record) return cell.Get();
    return nullptr;
  }
  /// The counts of the item-gain lines asked for so far, shown ones first.
  static std::vector<std::string> Gains() {
    // As long as no gain line has been asked for, the tip window may not exist, and that counts as
    // an empty list.
    if (!GetItemTipLogic::Exists()) return {};
    std::vector<std::string> gains;
    for (const auto& line : GetItemTipLogic::Instance()->UsingLineList)
      if (line && line->GetObject().ActiveSelf()) gains.push_back(line->NumLabel->Text());
    // Waiting entries are still plain numbers, so the text is built here in the form the shown
    // labels have. The result then does not depend on how many lines have already reached the
    // screen.
    for (const auto& [id, num] : GetItemTipLogic::Instance()->showList) gains.push_back("+ " + std::to_string(num));
    return gains;
  }
  /// The tip texts asked for so far.
  static std::vector<std::string> Tips() {
    if (!SystemTipRootLogic::Exists()) return {};
    std::vector<std::string> tips;
    for (const auto& line : SystemTipRootLogic::Instance()->UsingLineList)
      if (line && line->GetObject().ActiveSelf()) tips.push_back(line->TipLabel->Text());
    const auto& waiting = SystemTipRootLogic::Instance()->showList;
    // Waiting texts go behind the shown ones, so the last element is the newest request; the
    // full-bag check relies on that.
    tips.insert(tips.end(), waiting.begin(), waiting.end());
    return tips;
  }

  UIManager* mManager = nullptr;
  std::shared_ptr<ClearingSceneManager> mScene;
};

TEST_F(ContainerWindowsTest, TakeAllMovesWhatFitsAndNamesOnlyTheFindsNeverHeldBefore) {
  auto box = std::make_shared<ItemContainer>(20, ITEM_CONTAINER_TYPE::BOX);
  Put(*box, kWood, 5);
  Put(*box, kStone, 3, true);  // put back after being carried
  BoxRootLogic* window = OpenBox(box, -1);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Time::TimeScale(), 0.0f) << "the game stands still while a box is open";
  EXPECT_EQ(Data().CurBoxContainer(), box);

  window->OnClickTakeAllBtn();
  EXPECT_EQ(Count(Pack(), kWood), 5);
  EXPECT_EQ(Count(Pack(), kStone), 3);
  EXPECT_EQ(box->GetItemCount(), 0);
  EXPECT_EQ(Gains(), (GainList{"+ 5"}));
  EXPECT_TRUE(Tips().empty());

  // The box is empty by now, yet nothing may be cleared, because it was opened with the id -1.
  window->OnClickCloseBtn();
  EXPECT_FALSE(BoxRootLogic::IsActive());
  EXPECT_EQ(Data().CurBoxContainer(), nullptr) << "the box is let go";
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_TRUE(mScene->Npcs.empty()) << "a box of the map leaves no body to clear";
}

TEST_F(ContainerWindowsTest, TakeAllIntoAFullBackpackKeepsTheLootAndSaysTheBagIsFull) {
  struct Case {
    const char* what;
    int partialWood;  // units of wood already in a back-pack cell that would otherwise hold stone; 0 for none
    int boxWood;      // 0: an empty box
    int wantMoved;
    bool wantFullTip;
  };
  // In the middle case 8 wood leave room for 2 more: of the 5 in the box 2 move, the pack ends
  // with 10 and the box keeps 3.
  const Case cases[] = {
      {"nothing fits", 0, 5, 0, true},
      {"part of the stack fits", 8, 5, 2, true},
      {"an empty box", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases run on one game, so the stacks of the case before have to go first.
    Pack().ClearContainer();
    // The partial stack must go in before FillPack, which leaves no empty cell behind.
    if (c.partialWood) Put(Pack(), kWood, c.partialWood, true);
    FillPack();
    auto box = std::make_shared<ItemContainer>(20, ITEM_CONTAINER_TYPE::BOX);
    if (c.boxWood) Put(*box, kWood, c.boxWood);
    BoxRootLogic* window = OpenBox(box, -1);
    // Lines and tips of earlier cases may still be listed, so only what is added after this point
    // counts. No frame runs between the two readings, so no line can come or go with time.
    size_t gainsBefore = Gains().size(), tipsBefore = Tips().size();

    window->OnClickTakeAllBtn();
    EXPECT_EQ(Count(Pack(), kWood), c.partialWood + c.wantMoved);
    EXPECT_EQ(Count(*box, kWood), c.boxWood - c.wantMoved) << "what did not fit stays in the box";
    GainList gains = Gains();
    GainList newGains(gains.begin() + static_cast<long>(gainsBefore), gains.end());
    EXPECT_EQ(newGains, c.wantMoved ? GainList{"+ " + std::to_string(c.wantMoved)} : GainList{})
        << "only what moved counts as found";
    EXPECT_EQ(Tips().size() - tipsBefore, c.wantFullTip ? 1u : 0u);
    // The text is read only where a tip is expected; in the empty-box case the last entry would be
    // one left by an earlier case.
    if (c.wantFullTip) {
      EXPECT_EQ(Tips().back(), "Bag full");
    }
    // Closing sets the clock going again and lets the box go before the next case opens its own.
    window->OnClickCloseBtn();
  }
}

TEST_F(ContainerWindowsTest, ADoubleTapTakesABoxStackWhenItFitsAndLeavesBackpackStacksWhereTheyAre) {
  auto box = std::make_shared<ItemContainer>(20, ITEM_CONTAINER_TYPE::BOX);
  Put(*box, kWood, 4);
  Put(Pack(), kStone, 2, true);
  BoxRootLogic* window = OpenBox(box, -1);
  // The records are fetched from the containers because CellOf looks cells up by pointer.
  auto boxWood = box->GetItemByIndex(0);
  auto packStone = Pack().GetItemByItemId(kStone).front();

  // In the loot window a double tap works one way only: a back-pack stack is not put into the box,
  // although the box has plenty of room.
  window->OnDoubleClickItem(CellOf(*window->BackPackRoot, packStone));
  EXPECT_EQ(Count(Pack(), kStone), 2);
  EXPECT_EQ(box->GetItemCount(), 1);

  FillPack();
  window->OnDoubleClickItem(CellOf(*window->BoxRoot, boxWood));
  EXPECT_EQ(Count(*box, kWood), 4) << "no room: nothing moves";

  // Emptying the last cell makes room for exactly one stack, enough for the 4 wood.
  Pack().RemoveItem(*Pack().GetItemByIndex(Pack().ContainerSize() - 1));
  window->Refresh();
  window->OnDoubleClickItem(CellOf(*window->BoxRoot, boxWood));
  EXPECT_EQ(Count(Pack(), kWood), 4);
  EXPECT_EQ(box->GetItemCount(), 0);
  // A single line, so the two taps that moved nothing reported nothing.
  EXPECT_EQ(Gains(), (GainList{"+ 4"}));
}

TEST_F(ContainerWindowsTest, ClosingAnNpcsLootClearsBodyAndBoxOnlyOnceItIsEmpty) {
  constexpr int kNpc = 4242;
  auto loot = std::make_shared<ItemContainer>(20, ITEM_CONTAINER_TYPE::BOX);
  Put(*loot, kWood, 2);
  Put(*loot, kStone, 1);
  BoxRootLogic* window = OpenBox(loot, kNpc);
  // Takes the wood from slot 0 and leaves the one stone, so the box is not empty at the first
  // close.
  window->OnDoubleClickItem(CellOf(*window->BoxRoot, loot->GetItemByIndex(0)));
  window->OnClickCloseBtn();
  EXPECT_TRUE(mScene->Npcs.empty()) << "one stack left: the body stays";

  // The same container is opened again and still holds the stone left before.
  window = OpenBox(loot, kNpc);
  window->OnClickTakeAllBtn();
  window->OnClickCloseBtn();
  // Comparing whole lists also shows that body and box are each cleared once, under the same id.
  EXPECT_EQ(mScene->Npcs, std::vector<int>{kNpc});
  EXPECT_EQ(mScene->Items, std::vector<int>{kNpc});
}

TEST_F(ContainerWindowsTest, TheLootWindowChoosesOnlyCellsWithItemsTheStorehouseAnyCellAndASortLetsGo) {
  auto box = std::make_shared<ItemContainer>(20, ITEM_CONTAINER_TYPE::BOX);
  Put(*box, kWood, 1);
  BoxRootLogic* loot = OpenBox(box, -1);
  // The only stack sits in slot 0, so cell 1 shows an empty record. That differs from a locked
  // cell, which has no record at all.
  ItemRootLogic* emptyCell = loot->BoxRoot->ItemUIList[1].Get();
  loot->OnClickItem(emptyCell);
  EXPECT_EQ(loot->CurChooseItem(), nullptr);
  ItemRootLogic* lockedCell = loot->BackPackRoot->ItemUIList.back().Get();
  ASSERT_EQ(lockedCell->ItemGameData(), nullptr) << "the back pack has fewer slots than the grid cells";
  loot->OnClickItem(lockedCell);
  EXPECT_EQ(loot->CurChooseItem(), nullptr);
  loot->OnClickItem(loot->BoxRoot->ItemUIList[0].Get());
  EXPECT_EQ(loot->CurChooseItem(), loot->BoxRoot->ItemUIList[0].Get());
  loot->OnClickSortBtn();
  EXPECT_EQ(loot->CurChooseItem(), nullptr) << "a sort puts other stacks under the cells";
  loot->OnClickCloseBtn();

  StoreHouseRootLogic* store = OpenStore();
  ItemRootLogic* emptyPageCell = store->BoxRoot->ItemUIList[3].Get();
  store->OnClickItem(emptyPageCell);
  // Unlike the loot window, the storehouse accepts an empty cell as the choice.
  EXPECT_EQ(store->CurChooseItem(), emptyPageCell);
  store->OnClickItem(store->BackPackRoot->ItemUIList.back().Get());
  EXPECT_EQ(store->CurChooseItem(), emptyPageCell) << "a locked cell is not chosen";
  store->OnClickSortBtn();
  EXPECT_EQ(store->CurChooseItem(), nullptr);
}

TEST_F(ContainerWindowsTest, TheStorehouseMovesStacksBothWaysByDoubleTapWhileTheOtherSideHasRoom) {
  Put(Pack(), kWood, 6, true);
  StoreHouseRootLogic* store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  auto page = Data().StoreHouseContainer()[0];
  EXPECT_EQ(Data().CurBoxContainer(), page);

  // Here a double tap on a back-pack stack does move it, into the open page.
  store->OnDoubleClickItem(CellOf(*store->BackPackRoot, Pack().GetItemByItemId(kWood).front()));
  EXPECT_EQ(Count(*page, kWood), 6);
  EXPECT_EQ(Count(Pack(), kWood), 0);

  FillPack();
  store->Refresh();
  store->OnDoubleClickItem(CellOf(*store->BoxRoot, page->GetItemByItemId(kWood).front()));
  EXPECT_EQ(Count(*page, kWood), 6) << "a full back pack takes nothing back";
  Pack().ClearContainer();
  store->Refresh();
  // The record is looked up again by item id after each change instead of keeping a pointer from
  // before.
  store->OnDoubleClickItem(CellOf(*store->BoxRoot, page->GetItemByItemId(kWood).front()));
  EXPECT_EQ(Count(Pack(), kWood), 6);
  EXPECT_TRUE(Gains().empty()) << "the storehouse shows no item-gain line";

  store->OnClickCloseBtn();
  EXPECT_EQ(Data().CurBoxContainer(), nullptr);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ContainerWindowsTest, ALockedTabOffersTheNextPageForItsPriceAndOnlyPaidPagesOpen) {
  StoreHouseRootLogic* store = OpenStore();
  ASSERT_EQ(Data().StoreHouseContainerNum(), 1);

  // One diamond below the price: the question is still asked, but agreeing to it neither opens a
  // page nor takes any diamonds.
  Data().SetDiamond(GameDefine::UnlockStoreHouseDiamond - 1);
  store->OnClickBox4Btn();
  ASSERT_TRUE(MessageBoxLogic::IsActive()) << "the fourth tab offers the next page, the second";
  MessageBoxLogic::Instance()->MessageBoxOkOnClick();
  EXPECT_EQ(Data().StoreHouseContainerNum(), 1) << "too few diamonds: the page stays locked";
  EXPECT_EQ(Data().Diamond(), GameDefine::UnlockStoreHouseDiamond - 1);
  EXPECT_EQ(store->CurIndex(), 0);

  // Exactly the price is enough, and the purchase leaves 0.
  Data().SetDiamond(GameDefine::UnlockStoreHouseDiamond);
  store->OnClickBox4Btn();
  MessageBoxLogic::Instance()->MessageBoxOkOnClick();
  EXPECT_EQ(Data().StoreHouseContainerNum(), 2);
  EXPECT_EQ(Data().StoreHouseContainer()[1]->ContainerSize(), ItemContainer::STOREHOUSE_SIZE);
  EXPECT_EQ(Data().Diamond(), 0);
  EXPECT_EQ(store->CurIndex(), 1) << "the bought page is shown";
  EXPECT_EQ(Data().CurBoxContainer(), Data().StoreHouseContainer()[1]);

  // The shown page's strip: bought tabs show their number, the rest their lock.
  StoreHouseTopBtnLine* strip = store->TopBtnObj[1].Get();
  // The strips are indexed by page and only the shown page's strip is active. With two pages
  // bought, index 0 is a bought tab and index 2 a locked one.
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->GetObject().ActiveSelf());
  EXPECT_FALSE(store->TopBtnObj[0]->GetObject().ActiveSelf());
  EXPECT_TRUE(strip->BtnLabel[0]->GetObject().ActiveSelf());
  EXPECT_FALSE(strip->BtnPic[0]->GetObject().ActiveSelf());
  EXPECT_FALSE(strip->BtnLabel[2]->GetObject().ActiveSelf());
  EXPECT_TRUE(strip->BtnPic[2]->GetObject().ActiveSelf());

  store->OnClickBox1Btn();
  EXPECT_EQ(store->CurIndex(), 0);
  store->OnClickBox2Btn();
  EXPECT_EQ(store->CurIndex(), 1) << "a bought page opens without a question";
  EXPECT_FALSE(MessageBoxLogic::IsActive());
}

TEST_F(ContainerWindowsTest, DeletingAsksFirstAndSparesAStackMovedInTheMeantime) {
  auto box = std::make_shared<ItemContainer>(20, ITEM_CONTAINER_TYPE::BOX);
  Put(*box, kWood, 3);
  Put(*box, kStone, 7);
  StoreHouseRootLogic* store = OpenStore();
  auto page = Data().StoreHouseContainer()[0];
  // Wood lands in slot 0 and stone in slot 1; the swap further down depends on these places.
  Put(*page, kWood, 3);
  Put(*page, kStone, 7);
  store->Refresh();

  store->OnClickItem(CellOf(*store->BoxRoot, page->GetItemByIndex(0)));
  store->OnClickDeleteBtn();
  ASSERT_TRUE(MessageBoxLogic::IsActive());
  MessageBoxLogic::Instance()->MessageBoxCancelOnClick();
  EXPECT_EQ(Count(*page, kWood), 3) << "cancelled";

  // Cancelling keeps the choice, so the same cell can be deleted again without another click.
  store->OnClickDeleteBtn();
  // While the question shows the wood leaves the cell; the stone that takes its place is not thrown away.
  ItemContainer::SwapItem(*page->GetItemByIndex(0), *page->GetItemByIndex(1));
  MessageBoxLogic::Instance()->MessageBoxOkOnClick();
  // Neither stack is lost: the stone now in the chosen cell is spared, and so is the wood that
  // moved to slot 1.
  EXPECT_EQ(Count(*page, kStone), 7);
  EXPECT_EQ(Count(*page, kWood), 3);

  // The wood is found by id because it no longer lies in slot 0.
  store->OnClickItem(CellOf(*store->BoxRoot, page->GetItemByItemId(kWood).front()));
  store->OnClickDeleteBtn();
  MessageBoxLogic::Instance()->MessageBoxOkOnClick();
  EXPECT_EQ(Count(*page, kWood), 0);
  // Once the stack is gone the choice is dropped with it.
  EXPECT_EQ(store->CurChooseItem(), nullptr);
}

}  // namespace
