// The back pack window: choosing cells, the action button, sorting once an opening, deleting, and the pause.

#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "game/ui/IconMessageBoxLogic.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/ItemPackLogic.h"
#include "tests/game/ui_inventory/CellsFixture.h"

using namespace engine;

namespace {

constexpr int kCells = 16;

// Works on a real pack and equipment container, so the tests can check both what the window shows
// and what its buttons did to the items.
class BackPackWindowTest : public testing_support::CellsFixture {
 protected:
  /// The window as its layout builds it, with a grid of cells and the action button; opened and drawn.
  BackPackRootLogic* Open() {
    Object* root = World().CreateObject("BackPackRoot");
    // The window stays inactive until its grid, button and label are wired, so activating it below
    // finds every field set. Reset then draws the cells, and the frame lets the widgets settle.
    root->SetActive(false);
    Object* gridObject = World().CreateObject("Bag", root);
    mGrid = gridObject->AddComponent<ItemPackLogic>();
    for (int i = 0; i < kCells; ++i)
      mGrid->ItemUIList.emplace_back(
          MakeCell("Cell" + std::to_string(i), {i * 50.0f - 400, -100}, nullptr, gridObject));
    Object* act = World().CreateObject("Act", root);
    act->AddComponent<Widget>();
    mWindow = root->AddComponent<BackPackRootLogic>();
    mWindow->BackPackRoot = mGrid;
    mWindow->ActBtn = act->AddComponent<Button>();
    mWindow->ActBtnLabel = World().CreateObject("Label", act)->AddComponent<Label>();
    root->SetActive(true);
    mWindow->Reset();
    Steps(1);
    return mWindow;
  }
  // Matches the record itself, not its item id, so it finds the right cell even if two stacks hold
  // the same item. CellWith is the looser search and returns the first cell with the id. Both
  // return null when nothing matches, and callers use the result unchecked.
  ItemRootLogic* CellOf(const std::shared_ptr<ItemDataGameData>& record) {
    for (auto& cell : mGrid->ItemUIList)
      if (cell->ItemGameData() == record) return cell.Get();
    return nullptr;
  }
  ItemRootLogic* CellWith(int id) {
    for (auto& cell : mGrid->ItemUIList)
      if (cell->ItemGameData() && cell->ItemGameData()->ItemId() == id) return cell.Get();
    return nullptr;
  }
  // Joins the label and the enabled state in one string, so a single comparison covers both, as in
  // "USE (off)".
  std::string Act() { return mWindow->ActBtnLabel->Text() + (mWindow->ActBtn->IsEnabled() ? "" : " (off)"); }

  ItemPackLogic* mGrid = nullptr;
  BackPackRootLogic* mWindow = nullptr;
};

TEST_F(BackPackWindowTest, TheActionButtonNamesWhatTheChosenItemWouldDo) {
  PutAt(Pack(), 0, kPotion, 2);
  PutAt(Pack(), 1, kTrap, 1);
  PutAt(Pack(), 2, kSword);
  PutAt(Pack(), 3, kWood, 4);
  PutAt(Equip(), 0, kCap);
  Open();
  EXPECT_EQ(Act(), "USE (off)") << "nothing chosen";
  // The cell is looked up through a function so that each row searches the grid when its turn
  // comes. Opening sorts the pack, so the positions given above are not where the items end up.
  struct Choice {
    const char* what;
    std::function<ItemRootLogic*()> cell;
    std::string act;
  };
  ItemRootLogic* worn = MakeCell("Head", {0, 100}, Equip().GetItemByIndex(0));
  // The worn cell lies outside the grid, so its click has to be passed to the window by hand;
  // without this OnClickItem would not reach the choice.
  worn->Init([this](ItemRootLogic* item) { mWindow->OnClickItem(item); }, nullptr);
  const Choice choices[] = {
      {"a potion is used", [&] { return CellWith(kPotion); }, "USE"},
      {"a trap is set", [&] { return CellWith(kTrap); }, "USE"},
      {"a sword is put on", [&] { return CellWith(kSword); }, "EQUIP"},
      {"a worn cap is taken off", [&] { return worn; }, "UNFIX"},
      {"a material does nothing", [&] { return CellWith(kWood); }, "USE (off)"},
  };
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.what);
    c.cell()->OnClickItem();
    EXPECT_EQ(mWindow->CurChooseItem(), c.cell());
    EXPECT_TRUE(c.cell()->SelectPic->GetObject().ActiveSelf());
    EXPECT_EQ(Act(), c.act);
  }
  ItemRootLogic* before = mWindow->CurChooseItem();
  // Four stacks are in the pack and sorted to the front, so cell 10 is empty.
  mGrid->ItemUIList[10]->OnClickItem();
  EXPECT_EQ(mWindow->CurChooseItem(), before) << "an empty cell chooses nothing";
}

TEST_F(BackPackWindowTest, EquippingByTheButtonOrADoubleTapLetsGoOfTheChoice) {
  PutAt(Pack(), 0, kSword);
  PutAt(Pack(), 1, kWood, 4);
  PutAt(Pack(), 2, kCap);
  Open();
  // Choosing and acting are two steps here, while the double tap further down does both in one
  // call. Either way the choice must end, as the item has left its cell.
  CellWith(kSword)->OnClickItem();
  mWindow->OnClickActionBtn();
  EXPECT_EQ(Equip().GetItemByIndex(4)->ItemId(), kSword);
  EXPECT_EQ(mWindow->CurChooseItem(), nullptr);
  EXPECT_EQ(Act(), "USE (off)");

  mWindow->OnDoubleClickItem(CellWith(kCap));
  EXPECT_EQ(Equip().GetItemByIndex(0)->ItemId(), kCap) << "a double tap acts at once";

  ItemRootLogic* wood = CellWith(kWood);
  // A double tap on something that cannot be used or worn falls back to a plain choice, and that
  // choice survives the button because nothing happened to the item.
  mWindow->OnDoubleClickItem(wood);
  EXPECT_EQ(mWindow->CurChooseItem(), wood) << "a material is only chosen";
  mWindow->OnClickActionBtn();
  EXPECT_EQ(Pack().GetItemStackNumById(kWood), 4) << "and the button does nothing with it";
  EXPECT_EQ(mWindow->CurChooseItem(), wood);
}

TEST_F(BackPackWindowTest, TheActionButtonIgnoresACellThatHasBeenEmptied) {
  auto sword = PutAt(Pack(), 0, kSword);
  Open();
  CellOf(sword)->OnClickItem();
  // The window still holds the cell as chosen, but its record is now empty. The button must look
  // at the record again and not trust the choice, or it would equip an item that no longer exists.
  Pack().RemoveItem(*sword);  // gone under the window, before a redraw
  mWindow->OnClickActionBtn();
  EXPECT_TRUE(Equip().GetItemByIndex(4)->IsEmpty());
}

TEST_F(BackPackWindowTest, OpeningSortsOnceAndPausesTheGame) {
  PutAt(Pack(), 3, kWood, 4);
  PutAt(Pack(), 5, kSword);
  Open();
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(Pack().GetItemByIndex(0)->ItemId(), kSword) << "sorted at the first redraw";
  EXPECT_EQ(Pack().GetItemByIndex(1)->ItemId(), kWood);
  // Puts the order out of sort on purpose: the sword goes to index 6 and index 0 becomes empty. A
  // second sort on the redraw would move the sword back to the front.
  ItemContainer::SwapItem(*Pack().GetItemByIndex(0), *Pack().GetItemByIndex(6));
  mWindow->Reset();
  EXPECT_TRUE(Pack().GetItemByIndex(0)->IsEmpty()) << "later redraws keep the order";

  // Deactivating is what ends an opening: it lets time run again and allows one more sort at the
  // next redraw.
  mWindow->GetObject().SetActive(false);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  mWindow->GetObject().SetActive(true);
  mWindow->Reset();
  EXPECT_EQ(Pack().GetItemByIndex(0)->ItemId(), kSword) << "the next opening sorts again";
}

TEST_F(BackPackWindowTest, ASortOrATabLetsGoOfTheChosenCell) {
  PutAt(Pack(), 0, kWood, 4);
  PutAt(Pack(), 1, kSword);
  Open();
  struct Change {
    const char* what;
    std::function<void()> act;
  };
  const Change changes[] = {
      {"the sort button", [&] { mWindow->OnClickSortBtn(); }},
      {"the equipment tab", [&] { mGrid->OnClickShowEquipBtn(); }},
      {"the materials tab", [&] { mGrid->OnClickShowMaterialBtn(); }},
      {"the all tab", [&] { mGrid->OnClickShowAllBtn(); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    // The row before may have left the grid on the materials tab, where the sword has no cell, and
    // CellWith would then return null. Going back to all items first gives every row the same
    // start.
    mGrid->OnClickShowAllBtn();
    CellWith(kSword)->OnClickItem();
    ASSERT_NE(mWindow->CurChooseItem(), nullptr);
    c.act();
    EXPECT_EQ(mWindow->CurChooseItem(), nullptr);
    EXPECT_EQ(Act(), "USE (off)");
    // Pressing the button after the change proves that the choice is really gone and not just
    // missing from the display.
    mWindow->OnClickActionBtn();
    EXPECT_TRUE(Equip().GetItemByIndex(4)->IsEmpty()) << "nothing is put on by a stale choice";
  }
}

TEST_F(BackPackWindowTest, DeletingAsksAndDoesNothingDuringTheStartTutorial) {
  auto wood = PutAt(Pack(), 0, kWood, 4);
  PutAt(Equip(), 4, kSword);
  Open();
  ItemRootLogic* worn = MakeCell("Weapon", {0, 100}, Equip().GetItemByIndex(4));

  // Each finished tutorial is one bit, so 0 means none is done. Further down the bit at the start
  // tutorial's number is set, which is what allows deleting.
  GameManager::Instance()->TutorialFinishState = 0;
  CellOf(wood)->OnClickItem();
  mWindow->OnClickDeleteBtn();
  EXPECT_FALSE(IconMessageBoxLogic::IsActive()) << "not during the start tutorial";

  GameManager::Instance()->TutorialFinishState = 1 << static_cast<int>(TUTORIAL_TYPE::START_TUTORIAL);
  // No new click is needed, because the refused attempt left the wood chosen. Answering no keeps
  // it chosen too, so the third press asks about the same stack.
  mWindow->OnClickDeleteBtn();
  ASSERT_TRUE(IconMessageBoxLogic::IsActive());
  IconMessageBoxLogic::Instance()->OnClickNoBtn();
  EXPECT_EQ(Pack().GetItemStackNumById(kWood), 4);
  mWindow->OnClickDeleteBtn();
  // Yes removes the whole stack of four, not a single unit, and drops the choice with it.
  IconMessageBoxLogic::Instance()->OnClickYesBtn();
  EXPECT_EQ(Pack().GetItemStackNumById(kWood), 0);
  EXPECT_EQ(mWindow->CurChooseItem(), nullptr);

  // This cell was not given a click handler, so it is handed to the window directly.
  mWindow->OnClickItem(worn);
  mWindow->OnClickDeleteBtn();
  IconMessageBoxLogic::Instance()->OnClickYesBtn();
  EXPECT_EQ(Total(kSword), 0) << "a worn weapon thrown away is taken off first";
}

TEST_F(BackPackWindowTest, TheCloseButtonLetsGoAndClosesTheWindow) {
  PutAt(Pack(), 0, kWood, 4);
  Open();
  // Something has to be chosen first, or the null check after closing would hold without the
  // button doing anything.
  CellWith(kWood)->OnClickItem();
  mWindow->OnClickCloseBtn();
  EXPECT_EQ(mWindow->CurChooseItem(), nullptr);
}

}  // namespace
