// How an item cell draws its stack, opens the pop-up on a long press, and what the pop-up and the display cells
// show.

#include "engine/object/World.h"
#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/UISpace.h"
#include "game/core/GameDefine.h"
#include "game/ui/UIInfo.h"
#include "game/ui_inventory/ItemInfoRootLogic.h"
#include "game/ui_inventory/ItemPackLogic.h"
#include "game/ui_inventory/ShowItemRootLogic.h"
#include "tests/game/ui_inventory/CellsFixture.h"

using namespace engine;

namespace {

class ItemCellsTest : public testing_support::CellsFixture {
 protected:
  // A part that was never hooked up counts as hidden, so callers need not test the reference
  // first.
  static bool Shown(const Ref<Sprite>& sprite) { return sprite && sprite->GetObject().ActiveSelf(); }
  static bool Shown(const Ref<Label>& label) { return label && label->GetObject().ActiveSelf(); }

  /// Opens the pop-up for a record beside a point, as a long press does.
  ItemInfoRootLogic* Info(const std::shared_ptr<ItemDataGameData>& record, Vec3 at = {-200, -100, 0}) {
    // The window is shown before its instance is fetched, and Reset then gives it the record and
    // the place. A null return means that the pop-up did not open.
    mManager->ShowUI(UIInfo::ItemInfoRoot);
    ItemInfoRootLogic* info = ItemInfoRootLogic::Instance();
    if (info) info->Reset(at, record);
    return info;
  }
  /// The texts of the effect rows that show, in order.
  static std::vector<std::string> RowTexts(const std::vector<Ref<Sprite>>& icons,
                                           const std::vector<Ref<Label>>& labels) {
    // Icons and labels are paired by index, so the label list must be at least as long as the icon
    // list. A row counts as shown by its icon, and reads like "zhongdu -1": sprite name, space,
    // text.
    std::vector<std::string> texts;
    for (size_t i = 0; i < icons.size(); ++i)
      if (Shown(icons[i])) texts.push_back(icons[i]->SpriteNameText() + " " + labels[i]->Text());
    return texts;
  }
};

// One record and the look expected of it. The flags say which parts show; text and barWidth are
// compared as empty and 0 when their part is hidden.
struct LookCase {
  const char* what;
  int id;  // 0: no record (locked); -1: an empty record
  int count;
  int endurance;
  bool icon, number, bar, lock;
  const char* text;
  // The bar is scaled and capped: a sword at 25 draws 17, half the width, and a cap at 90 stops at
  // 34.
  int barWidth;  // of 34
};

TEST_F(ItemCellsTest, ACellDrawsItsRecordByKindOfItem) {
  const LookCase cases[] = {
      {"a locked cell", 0, 0, 0, false, false, false, true, "", 0},
      {"an empty slot", -1, 0, 0, false, false, false, false, "", 0},
      {"a stack of wood shows its count", kWood, 7, 0, true, true, false, false, "7", 0},
      {"one stone still shows a count: it stacks", kStone, 1, 0, true, true, false, false, "1", 0},
      {"a sword shows no count and its wear", kSword, 1, 25, true, false, true, false, "", 17},
      {"a worn-out cap shows an empty bar", kCap, 1, 0, true, false, true, false, "", 0},
      {"endurance above the full value fills the bar", kCap, 1, 90, true, false, true, false, "", 34},
      {"a bag shows no bar", kBag6, 1, 0, true, false, false, false, "", 0},
      {"potions stack and show no bar", kPotion, 3, 1, true, true, false, false, "3", 0},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Stays null for id 0, which is what makes the cell a locked one.
    std::shared_ptr<ItemDataGameData> record;
    if (c.id != 0) {
      record = std::make_shared<ItemDataGameData>(ITEM_CONTAINER_TYPE::BACK_PACK);
      // Skipped for -1, so the record keeps the state it was constructed with, which must draw as
      // an empty slot and not as a locked one.
      if (c.id > 0) record->SetItemId(c.id);
      record->SetStackNum(c.count);
      record->SetEndurance(c.endurance);
    }
    ItemRootLogic* cell = MakeCell("Cell", {0, 0});
    // Selected before the redraw, so that there is a frame for Reset to clear; otherwise the
    // SelectPic check would pass on a cell that never had one.
    cell->SelectItem();
    cell->Reset(record);
    EXPECT_EQ(Shown(cell->ItemPic), c.icon);
    EXPECT_EQ(Shown(cell->NumLabel), c.number);
    EXPECT_EQ(Shown(cell->EndurancePic), c.bar);
    EXPECT_EQ(Shown(cell->EnduranceBottomPic), c.bar);
    EXPECT_EQ(Shown(cell->LockPic), c.lock);
    EXPECT_FALSE(Shown(cell->SelectPic)) << "every redraw clears the frame";
    EXPECT_EQ(c.number ? cell->NumLabel->Text() : std::string(), c.text);
    EXPECT_EQ(c.bar ? cell->EndurancePic->Width() : 0, c.barWidth);
    // The record is read when an icon is expected and not otherwise, which keeps the locked row
    // from going through its null record.
    EXPECT_EQ(c.icon ? cell->ItemPic->SpriteNameText() : std::string(),
              c.icon ? record->GetItemData()->BackPackIcon : std::string());
    World().Destroy(&cell->GetObject());
    Steps(1);
  }
}

// Three presses in turn: on an empty cell, on a full one until it lifts, and on one that is
// switched off before the finger lifts.
TEST_F(ItemCellsTest, AFingerRestingASecondOnAnItemOpensThePopUpUntilItLifts) {
  auto wood = PutAt(Pack(), 0, kWood, 3);
  ItemRootLogic* full = MakeCell("Full", {-100, 0}, wood);
  MakeCell("Empty", {100, 0}, Pack().GetItemByIndex(5));
  Time::SetTimeScale(0.0f);  // the back pack pauses the game; the press runs on real time

  Down(0, {100, 0});
  // The second runs out somewhere between 50 and 65 steps, as the press on the full cell below
  // shows, so 70 is long enough to prove that nothing opens.
  Steps(70);
  EXPECT_FALSE(ItemInfoRootLogic::IsActive()) << "an empty cell opens nothing";
  Up(0, {100, 0});
  Steps(1);

  Down(0, {-100, 0});
  Steps(50);
  EXPECT_FALSE(ItemInfoRootLogic::IsActive()) << "not before a second";
  Steps(15);
  ASSERT_TRUE(ItemInfoRootLogic::IsActive());
  // Compares the pointers: the pop-up works on the cell's own record, not on one with equal
  // contents.
  EXPECT_EQ(ItemInfoRootLogic::Instance()->CurItemData(), full->ItemGameData());
  EXPECT_EQ(ItemInfoRootLogic::Instance()->ItemNameLabel->Text(), "Wood") << "the name, not its key";
  EXPECT_EQ(ItemInfoRootLogic::Instance()->ItemDescLabel->Text(), "Split logs for the fire.");
  Up(0, {-100, 0});
  Steps(1);
  EXPECT_FALSE(ItemInfoRootLogic::IsActive());

  // A window closed under the finger: the cell never hears it lift, and must not open the pop-up when it is back.
  Down(0, {-100, 0});
  Steps(1);
  full->GetObject().SetActive(false);
  Up(0, {-100, 0});
  // The full time passes while the cell is inactive. A press still remembered would then be
  // overdue, and the two steps after the cell returns would open the pop-up.
  Steps(70);
  full->GetObject().SetActive(true);
  Steps(2);
  EXPECT_FALSE(ItemInfoRootLogic::IsActive());
}

// The side depends on where the cell lies from the middle of the screen, at 0, 0. In the rectangle
// x and y are the lower left corner and z and w the size, so x + z is the right edge and y + w the
// top.
TEST_F(ItemCellsTest, ThePopUpOpensBesideTheCellTowardsTheMiddle) {
  auto wood = PutAt(Pack(), 0, kWood, 3);
  ItemInfoRootLogic* info = Info(wood, {-200, -100, 0});
  ASSERT_NE(info, nullptr);
  auto* body = info->RootTrans->GetComponent<Widget>();
  ASSERT_NE(body, nullptr);
  Vec4 rect = body->WorldRect();
  // With the cell at -200, -100 the corner lands at -140, -10.
  EXPECT_FLOAT_EQ(rect.x, -200 + ItemInfoRootLogic::kRightOffset) << "a cell lower left: its corner 60 right";
  EXPECT_FLOAT_EQ(rect.y, -100 + ItemInfoRootLogic::kVerticalOffset) << "and 90 up";

  // The same pop-up is moved by a second Reset. Its upper right corner now belongs at 150 - 90 =
  // 60 and 100 - 90 = 10.
  info->Reset({150, 100, 0}, wood);
  rect = body->WorldRect();
  EXPECT_FLOAT_EQ(rect.x + rect.z, 150 - ItemInfoRootLogic::kLeftOffset) << "a cell upper right: 90 left";
  EXPECT_FLOAT_EQ(rect.y + rect.w, 100 - ItemInfoRootLogic::kVerticalOffset) << "and 90 down";

  // From a height of 40 the top would come to 40 - 90 = -50, leaving little room below it. The
  // lower edge of the screen is at minus half its height, and the body may not go beneath that.
  info->Reset({150, 40, 0}, wood);
  EXPECT_GE(body->WorldRect().y, -UISpace::HeightUnits() / 2) << "a body that would hang off the screen stays on it";
}

TEST_F(ItemCellsTest, ThePopUpShowsWhatEachKindOfItemDoes) {
  // The two flags tell which group of rows is visible, and no case sets both. The rows are listed
  // in the order they are drawn.
  struct InfoCase {
    const char* what;
    int id;
    bool equipRows, effectRows;
    std::vector<std::string> rows;
  };
  // Icon names are looked up, so the expected rows follow the game's own table; the condition that
  // the potion cures is written out as its sprite name.
  const std::string atk = GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::ATK));
  const std::string def = GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::DEF));
  const std::string cold = GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::COLD_LIMIT));
  const std::string hp = GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::HP_VALUE));
  const InfoCase cases[] = {
      {"a material: name and description only", kWood, false, false, {}},
      {"a bag: name and description only", kBag6, false, false, {}},
      {"a weapon: its attack", kSword, true, false, {atk + " +20"}},
      {"armour: defence in percent and cold protection", kCap, true, false, {def + " +12%", cold + " +30"}},
      {"a bomb: its attack", kBomb, true, false, {atk + " +80"}},
      {"a potion: one row per effect, a cure by its condition, cold limits left out",
       kPotion,
       false,
       true,
       {hp + " +20", "zhongdu -1"}},
      {"food that hurts: a loss without a plus",
       kOldMeat,
       false,
       true,
       {GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::HUNGRY_VALUE)) + " +10", hp + " -5"}},
  };
  for (const InfoCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Slot 0 is used again for each item, so rows left from the one before would turn up here: the
    // cap shows two rows and the bomb after it must show one.
    ItemInfoRootLogic* info = Info(PutAt(Pack(), 0, c.id, 1));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->EquipRoot->ActiveSelf(), c.equipRows);
    EXPECT_EQ(info->ItemsRoot->ActiveSelf(), c.effectRows);
    // The group to read is chosen by what the case expects. For a material or a bag both lists are
    // empty, and the two flags above do the real checking.
    std::vector<std::string> rows =
        c.equipRows ? RowTexts(info->EquipPicList, info->EquipLabelList) : std::vector<std::string>{};
    if (c.effectRows) rows = RowTexts(info->ItemsPicList, info->ItemsLabelList);
    EXPECT_EQ(rows, c.rows);
    for (const auto& icon : info->ItemsPicList) {
      if (!c.effectRows || !Shown(icon)) continue;
      // Effect icons differ in size by name, so each one on show is held against the size listed
      // for its sprite.
      Vec2 size = GameDefine::GetAttrIconSizeDic(icon->SpriteNameText());
      EXPECT_EQ(icon->Width(), static_cast<int>(size.x)) << icon->SpriteNameText();
    }
  }
}

// The steps build on one another: the sword is put on, kept on for want of room and thrown away,
// then wood goes from the box to the pack and back.
TEST_F(ItemCellsTest, ThePopUpsButtonsActOnItsRecord) {
  ItemInfoRootLogic* info = Info(PutAt(Pack(), 0, kSword));
  info->OnClickEquipBtn();
  EXPECT_EQ(Equip().GetItemByIndex(4)->ItemId(), kSword);
  EXPECT_FALSE(ItemInfoRootLogic::IsActive());

  info = Info(Equip().GetItemByIndex(4));
  // Filled after the sword has left the pack, so no slot is free for it to come off into.
  FillPack();
  info->OnClickUnEquipBtn();
  EXPECT_TRUE(ItemInfoRootLogic::IsActive()) << "no room: it stays open";
  EXPECT_EQ(Equip().GetItemByIndex(4)->ItemId(), kSword);
  // The pop-up is still open on the worn sword after the refusal. This button deletes at once,
  // without the question that a drop on the bin asks.
  info->OnClickDeleteBtn();
  EXPECT_EQ(Total(kSword), 0) << "a worn item thrown away goes through the player";

  // Removes the stone, since picking up needs room in the pack.
  Pack().ClearContainer();
  PutAt(Box(), 2, kWood, 6);
  info = Info(Box().GetItemByIndex(2));
  info->OnClickPickBtn();
  EXPECT_EQ(Pack().GetItemStackNumById(kWood), 6);
  EXPECT_EQ(Box().GetItemStackNumById(kWood), 0);
  EXPECT_EQ(Model().CurTaskVal(), 6) << "what came out of the box counts";

  // The list cannot be empty here: the pick just before put the 6 wood into the pack, as checked
  // above.
  info = Info(Pack().GetItemByItemId(kWood).front());
  info->OnClickDropBtn();
  EXPECT_EQ(Box().GetItemStackNumById(kWood), 6);
  EXPECT_EQ(Pack().GetItemStackNumById(kWood), 0);
}

// The second argument of Reset is the number needed and the last the number owned, with -1 asking
// for a plain count instead of the pair.
TEST_F(ItemCellsTest, ADisplayCellShowsHaveAndNeedWithAShortCountInRed) {
  Object* object = World().CreateObject("Show");
  auto* cell = object->AddComponent<ShowItemRootLogic>();
  // The parts are hooked up by hand before the first Reset, which draws through them.
  cell->ItemPic = Part<Sprite>(object, "Icon", 36);
  cell->NumLabel = Part<Label>(object, "Num", 0);
  cell->CheckNumLabel = Part<Label>(object, "Check", 0);
  cell->LockPic = Part<Sprite>(object, "Lock", 18);
  cell->EnduranceBottomPic = Part<Sprite>(object, "Track", 34);
  cell->EndurancePic = Part<Sprite>(object, "Wear", 34);

  cell->Reset(kWood, 3, 0, 3);
  EXPECT_EQ(cell->CheckNumLabel->Text(), "3/3");
  EXPECT_FALSE(Shown(cell->NumLabel));
  // With 2 of 3 the colour code closes right after the 2, so the need keeps its normal colour.
  cell->Reset(kWood, 3, 0, 2);
  EXPECT_EQ(cell->CheckNumLabel->Text(), "[ff0000]2[-]/3");
  // The same cell changes from the pair to the plain count, so the label of the first mode has to
  // be hidden again.
  cell->Reset(kWood, 5, 0, -1);
  EXPECT_EQ(cell->NumLabel->Text(), "5");
  EXPECT_FALSE(Shown(cell->CheckNumLabel));
  EXPECT_FALSE(Shown(cell->EndurancePic)) << "materials wear nothing";
  cell->Reset(kBag6, 1, 0, -1);
  EXPECT_TRUE(Shown(cell->EndurancePic)) << "bags show their bar here";
}

TEST_F(ItemCellsTest, GridTabsShowTheContainersOwnSlotsAndLockTheRest) {
  Object* gridObject = World().CreateObject("Grid");
  auto* grid = gridObject->AddComponent<ItemPackLogic>();
  for (int i = 0; i < 12; ++i)
    grid->ItemUIList.emplace_back(MakeCell("Cell" + std::to_string(i), {i * 50.0f, 0}, nullptr, gridObject));
  int calls = 0;
  // Set before the first Reset, yet the final count is 4: three tabs and one sort. Filling the
  // grid does not call it.
  grid->onViewChanged = [&] { ++calls; };
  PutAt(Pack(), 0, kWood, 3);
  PutAt(Pack(), 1, kSword);
  PutAt(Pack(), 2, kPotion, 2);
  PutAt(Pack(), 3, kCap);
  auto backpack = Model().BackPackContainer();
  grid->Reset(backpack->ItemList(), backpack);
  EXPECT_TRUE(Shown(grid->ItemUIList[11]->LockPic)) << "cells beyond the back pack are locked";

  grid->OnClickShowEquipBtn();
  // The cap lies in slot 3 and the sword in slot 1, so the view is ordered by equipment part and
  // not by slot.
  EXPECT_EQ(grid->ItemUIList[0]->ItemGameData()->ItemId(), kCap) << "equipment by part: the cap first";
  EXPECT_EQ(grid->ItemUIList[1]->ItemGameData()->ItemId(), kSword);
  EXPECT_TRUE(grid->ItemUIList[2]->ItemGameData()->IsEmpty()) << "then the empty slots";
  // Slots 0 to 3 are taken, which makes slot 4 the first empty one. Comparing pointers shows that
  // the view holds the container's record itself.
  EXPECT_EQ(grid->ItemUIList[2]->ItemGameData(), backpack->GetItemByIndex(4)) << "the view holds the real slots";
  EXPECT_TRUE(Shown(grid->ItemUIList[9]->LockPic)) << "two items filtered out: two more cells locked";

  grid->OnClickShowItemBtn();
  EXPECT_EQ(grid->ItemUIList[0]->ItemGameData()->ItemId(), kPotion);
  grid->OnClickShowMaterialBtn();
  EXPECT_EQ(grid->ItemUIList[0]->ItemGameData()->ItemId(), kWood);
  grid->OnClickSortBtn();
  // Slot 0 held wood until now; the tabs before this changed the view and left the slots alone.
  EXPECT_EQ(backpack->GetItemByIndex(0)->ItemId(), kCap) << "the sort reorders the slots themselves";
  EXPECT_EQ(calls, 4) << "every tab and the sort tell the window";
}

// The first cell under the root is the pattern for the new ones, and the second stands for a
// leftover that has to go.
TEST_F(ItemCellsTest, TheGridBuilderLaysOutRowsOfCellsFromTheFirst) {
  Object* gridObject = World().CreateObject("Grid");
  Object* root = World().CreateObject("ItemRoot", gridObject);
  MakeCell("Cell", {0, 0}, nullptr, root);
  MakeCell("Old", {0, 0}, nullptr, root);
  auto* grid = gridObject->AddComponent<ItemPackLogic>();
  grid->LineCount = 2;
  grid->LineNumCount = 3;
  grid->CellWith = 50;
  grid->CellHeight = 60;
  grid->ResetItemUI();
  // The count below is taken after a frame, so that the removed cell has left the root by then.
  Steps(1);
  ASSERT_EQ(grid->ItemUIList.size(), 6u);
  EXPECT_EQ(root->ChildCount(), 6u) << "the old second cell went";
  // Index 5 with 3 cells to a row is row 1, column 2: x is 2 * 50 = 100 and y is -1 * 60 = -60, as
  // rows run downwards.
  EXPECT_EQ(grid->ItemUIList[5]->GetObject().LocalPosition(), Vec3(100, -60, 0)) << "row by row";
}

}  // namespace
