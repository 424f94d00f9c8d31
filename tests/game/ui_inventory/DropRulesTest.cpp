// The drop rules of the item cells: what a stack let go over another cell or a drop area does to the back pack,
// the equipment and the open box.

#include "engine/widget/Sprite.h"
#include "game/core/tables/EquipData.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/StoreHouseRootLogic.h"
#include "tests/game/ui_inventory/CellsFixture.h"

#include <optional>

using namespace engine;

namespace {

// The value picks the container through Of(), and ExpectHeld prints it as a number, so a failure
// about container 1 speaks of EP.
enum class Kind { BP, EP, BX };

// The same shape serves as input and as expectation: in a before list it is placed with PutAt, in
// an after list it goes through ExpectHeld, where an id of -1 makes the count irrelevant.
struct Held {
  Kind kind;
  int slot;
  int id;  // -1: the slot is empty
  int count;
};

// One drop from start to end. Slots that the after list does not name go unchecked, so a row that
// moves a stack must list the old slot with -1 as well, or a copy left behind would pass.
struct DropCase {
  const char* what;
  std::vector<Held> before;
  Kind sourceKind;
  int sourceSlot;
  // Without a value, targetSlot is not read and area names the surface instead.
  std::optional<Kind> targetKind;  // a cell of that container, or none: the area below
  int targetSlot;
  // Must not be null, even in a row with a target cell: the loop builds a std::string from it for
  // each row.
  const char* area;  // the name of the surface when there is no target cell
  bool storehouse;   // the storehouse window is open
  // FillPack runs after the before list is placed, so the stacks of the row keep their slots and
  // the stone goes around them.
  bool fullPack;     // the back pack's other slots hold full stacks of stone
  std::vector<Held> after;
  // Compared with the whole task counter, which works because Clear() puts that counter back to 0
  // before the row starts.
  int taskGain;  // wood counted towards the gathering task
};

class DropRulesTest : public testing_support::CellsFixture {
 protected:
  // Whatever is neither BP nor EP falls through to the box, so a new Kind needs its own branch
  // here.
  ItemContainer& Of(Kind kind) { return kind == Kind::BP ? Pack() : kind == Kind::EP ? Equip() : Box(); }
  std::shared_ptr<ItemDataGameData> Slot(Kind kind, int slot) { return Of(kind).GetItemByIndex(slot); }
  // Rows share one world and one set of containers. Without this, the stacks and the task count of
  // one row would leak into the next.
  void Clear() {
    Pack().ClearContainer();
    Equip().ClearContainer();
    Box().ClearContainer();
    Model().SetCurTaskVal(0);
  }
  // The slot is looked up again after the drop, so the check sees what the container holds now. A
  // failed ASSERT leaves this helper alone; the loop in the test goes on with the next Held.
  void ExpectHeld(const Held& held) {
    auto slot = Slot(held.kind, held.slot);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->ItemId(), held.id) << "slot " << held.slot << " of container " << static_cast<int>(held.kind);
    if (held.id >= 0) {
      EXPECT_EQ(slot->StackNum(), held.count) << "slot " << held.slot;
    }
  }
};

// Plays each row in the same order: clear, open or close the storehouse, place the stacks, build
// source and surface, drop, compare, tear down.
TEST_F(DropRulesTest, EachPairOfSourceAndTargetFollowsItsRule) {
  const int wood = kWood, stone = kStone, sword = kSword, knife = kKnife, cap = kCap;
  const Kind BP = Kind::BP, EP = Kind::EP, BX = Kind::BX;
  // The numbers follow from the stack limits, 20 for stone and 10 for wood. Dropping 15 stone on
  // 18 fits 2, giving 20 and 13. Dropping 6 wood on a stored 7 fits 3, and the other 3 go to the
  // free box slot 0. With the pack full, 7 wood from the box meets a stack of 8: 2 fit, 5 stay
  // behind, and the task gains 2.
  const DropCase cases[] = {
      {"an empty back pack slot takes the stack",
       {{BP, 0, wood, 5}},
       BP,
       0,
       BP,
       3,
       "",
       false,
       false,
       {{BP, 3, wood, 5}, {BP, 0, -1, 0}},
       0},
      {"different items swap",
       {{BP, 0, wood, 5}, {BP, 1, stone, 7}},
       BP,
       0,
       BP,
       1,
       "",
       false,
       false,
       {{BP, 0, stone, 7}, {BP, 1, wood, 5}},
       0},
      {"15 onto 18 of a limit of 20 leaves 20 and 13",
       {{BP, 0, stone, 15}, {BP, 1, stone, 18}},
       BP,
       0,
       BP,
       1,
       "",
       false,
       false,
       {{BP, 1, stone, 20}, {BP, 0, stone, 13}},
       0},
      {"2 onto 18 leaves 20 and an empty source",
       {{BP, 0, stone, 2}, {BP, 1, stone, 18}},
       BP,
       0,
       BP,
       1,
       "",
       false,
       false,
       {{BP, 1, stone, 20}, {BP, 0, -1, 0}},
       0},
      {"onto a full stack of the same item the two swap",
       {{BP, 0, stone, 5}, {BP, 1, stone, 20}},
       BP,
       0,
       BP,
       1,
       "",
       false,
       false,
       {{BP, 0, stone, 20}, {BP, 1, stone, 5}},
       0},
      {"a weapon on the head slot changes nothing",
       {{BP, 0, sword, 1}},
       BP,
       0,
       EP,
       0,
       "",
       false,
       false,
       {{BP, 0, sword, 1}, {EP, 0, -1, 0}},
       0},
      {"a weapon on the weapon slot is worn and the old one takes its place",
       {{BP, 0, sword, 1}, {EP, 4, knife, 1}},
       BP,
       0,
       EP,
       4,
       "",
       false,
       false,
       {{EP, 4, sword, 1}, {BP, 0, knife, 1}},
       0},
      {"a worn item on another equipment slot changes nothing",
       {{EP, 4, sword, 1}},
       EP,
       4,
       EP,
       0,
       "",
       false,
       false,
       {{EP, 4, sword, 1}, {EP, 0, -1, 0}},
       0},
      {"a worn item on an empty back pack slot comes off into it",
       {{EP, 0, cap, 1}},
       EP,
       0,
       BP,
       5,
       "",
       false,
       false,
       {{BP, 5, cap, 1}, {EP, 0, -1, 0}},
       0},
      {"a worn item on a full back pack slot comes off into the first free one",
       {{EP, 0, cap, 1}, {BP, 0, wood, 3}},
       EP,
       0,
       BP,
       0,
       "",
       false,
       false,
       {{BP, 0, wood, 3}, {BP, 1, cap, 1}, {EP, 0, -1, 0}},
       0},
      {"a box stack on an empty slot moves in and counts",
       {{BX, 0, wood, 4}},
       BX,
       0,
       BP,
       2,
       "",
       false,
       false,
       {{BP, 2, wood, 4}, {BX, 0, -1, 0}},
       4},
      {"a box stack on the same item tops it up",
       {{BX, 0, wood, 4}, {BP, 0, wood, 3}},
       BX,
       0,
       BP,
       0,
       "",
       false,
       false,
       {{BP, 0, wood, 7}, {BX, 0, -1, 0}},
       4},
      {"with the back pack full a box stack swaps with the slot",
       {{BX, 0, wood, 4}, {BP, 0, stone, 20}},
       BX,
       0,
       BP,
       0,
       "",
       false,
       true,
       {{BP, 0, wood, 4}, {BX, 0, stone, 20}},
       4},
      {"a back pack stack on a loot box cell is refused",
       {{BP, 0, wood, 3}},
       BP,
       0,
       BX,
       1,
       "",
       false,
       false,
       {{BP, 0, wood, 3}, {BX, 1, -1, 0}},
       0},
      {"a back pack stack on a storehouse cell is stored",
       {{BP, 0, wood, 3}},
       BP,
       0,
       BX,
       1,
       "",
       true,
       false,
       {{BX, 1, wood, 3}, {BP, 0, -1, 0}},
       0},
      {"on a storehouse stack it tops it up and the rest takes a free slot",
       {{BP, 0, wood, 6}, {BX, 1, wood, 7}},
       BP,
       0,
       BX,
       1,
       "",
       true,
       false,
       {{BX, 1, wood, 10}, {BX, 0, wood, 3}, {BP, 0, -1, 0}},
       0},
      {"box stacks stack within the box",
       {{BX, 0, wood, 5}, {BX, 1, wood, 3}},
       BX,
       0,
       BX,
       1,
       "",
       false,
       false,
       {{BX, 1, wood, 8}, {BX, 0, -1, 0}},
       0},
      {"a locked cell is only a surface by its name",
       {{BP, 0, wood, 3}},
       BP,
       0,
       std::nullopt,
       0,
       "Cell9",
       false,
       false,
       {{BP, 0, wood, 3}},
       0},
      {"\"Box\" puts a back pack stack into the box",
       {{BP, 0, wood, 3}},
       BP,
       0,
       std::nullopt,
       0,
       "Box",
       false,
       false,
       {{BX, 0, wood, 3}, {BP, 0, -1, 0}},
       0},
      {"\"B\" takes a worn item off",
       {{EP, 4, sword, 1}},
       EP,
       4,
       std::nullopt,
       0,
       "B",
       false,
       false,
       {{BP, 0, sword, 1}, {EP, 4, -1, 0}},
       0},
      {"\"B\" takes a box stack in",
       {{BX, 3, wood, 6}},
       BX,
       3,
       std::nullopt,
       0,
       "B",
       false,
       false,
       {{BP, 0, wood, 6}, {BX, 3, -1, 0}},
       6},
      {"\"B\" with no room takes what fits and counts only that",
       {{BX, 0, wood, 7}, {BP, 0, wood, 8}},
       BX,
       0,
       std::nullopt,
       0,
       "B",
       false,
       true,
       {{BP, 0, wood, 10}, {BX, 0, wood, 5}},
       2},
      {"\"E\" puts equipment on",
       {{BP, 0, cap, 1}},
       BP,
       0,
       std::nullopt,
       0,
       "E",
       false,
       false,
       {{EP, 0, cap, 1}, {BP, 0, -1, 0}},
       0},
      {"\"E\" ignores a material",
       {{BP, 0, wood, 3}},
       BP,
       0,
       std::nullopt,
       0,
       "E",
       false,
       false,
       {{BP, 0, wood, 3}},
       0},
      {"empty space only redraws",
       {{BP, 0, wood, 3}},
       BP,
       0,
       std::nullopt,
       0,
       "Ground",
       false,
       false,
       {{BP, 0, wood, 3}},
       0},
  };
  // Created once for all rows and switched on or off by each, so a row's storehouse flag is a
  // matter of the object being active, not of it existing.
  Object* storeObject = World().CreateObject("StoreHouseRoot");
  storeObject->AddComponent<StoreHouseRootLogic>();
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    storeObject->SetActive(c.storehouse);
    // Comes after the window is switched, so a row without the storehouse has mBox as the open box
    // whatever an earlier row left there. This must be settled before the stacks are placed.
    if (!c.storehouse) Model().SetCurBoxContainer(mBox);
    for (const Held& held : c.before) PutAt(Of(held.kind), held.slot, held.id, held.count);
    if (c.fullPack) FillPack();
    // Built after the stacks are in place, because the cell is handed the record of the slot as it
    // stands then.
    ItemRootLogic* source = MakeCell("Source", {0, 0}, Slot(c.sourceKind, c.sourceSlot));
    // The surface lies 100 units to the right of the source: a second cell holding the record of
    // the target slot, or a plain named area.
    Object* surface = c.targetKind ? &MakeCell("Target", {100, 0}, Slot(*c.targetKind, c.targetSlot))->GetObject()
                                   : MakeArea(c.area, {100, 0});
    // The surface then has the component of a cell but no record to merge or swap with, and the 3
    // wood must stay where they are.
    if (std::string(c.area) == "Cell9") surface->AddComponent<ItemRootLogic>();  // a cell without a record

    DropCell(source, surface);
    for (const Held& held : c.after) ExpectHeld(held);
    // Checked for rows that expect 0 too: wood leaving the pack, moving inside it or moving inside
    // the box must not count, while 4 wood from the box into the pack counts 4.
    EXPECT_EQ(Model().CurTaskVal(), c.taskGain);
    // Source and surface are separate objects in each row, so both are destroyed, and a frame is
    // stepped before the next row builds its own in the same places.
    World().Destroy(&source->GetObject());
    World().Destroy(surface);
    Steps(1);
  }
}

// The cell keeps a record of mBox while the model already has another open box. If the drop went
// by the record alone, 4 wood could land in the pack while the old box still held its 4.
TEST_F(DropRulesTest, AStackOfABoxThatIsNoLongerOpenIsNotCopiedIntoTheBackPack) {
  auto wood = PutAt(Box(), 0, kWood, 4);
  ItemRootLogic* stale = MakeCell("Stale", {0, 0}, wood);
  Model().SetCurBoxContainer(std::make_shared<ItemContainer>(16, ITEM_CONTAINER_TYPE::BOX));  // another box opened
  DropCell(stale, &MakeCell("Slot", {100, 0}, Pack().GetItemByIndex(2))->GetObject());
  // Both ends are counted: 0 in the pack shows that nothing was copied, 4 in mBox that nothing was
  // lost on the way.
  EXPECT_EQ(Pack().GetItemStackNumById(kWood), 0);
  EXPECT_EQ(mBox->GetItemStackNumById(kWood), 4);
}

// Source and surface are the same object here, so the stack must neither merge with itself into 8
// nor be cleared as a source that was moved away.
TEST_F(DropRulesTest, ACellDroppedOnItselfDrawsItsStackAgain) {
  auto wood = PutAt(Pack(), 0, kWood, 4);
  ItemRootLogic* cell = MakeCell("Cell", {0, 0}, wood);
  cell->SetEmptyItem();  // as a drag leaves it
  DropCell(cell, &cell->GetObject());
  EXPECT_TRUE(cell->ItemPic->GetObject().ActiveSelf());
  EXPECT_EQ(cell->NumLabel->Text(), "4");
  EXPECT_EQ(Pack().GetItemStackNumById(kWood), 4);
}

TEST_F(DropRulesTest, TheDeleteAreaAsksFirstAndAWornItemComesOffThroughThePlayer) {
  auto stone = PutAt(Pack(), 0, kStone, 9);
  Object* bin = MakeArea("D", {100, 0});
  DropCell(MakeCell("Stone", {0, 0}, stone), bin);
  // An ASSERT, since the following lines call through Instance() and need an open box.
  ASSERT_TRUE(MessageBoxLogic::IsActive());
  EXPECT_EQ(Pack().GetItemStackNumById(kStone), 9) << "nothing goes before the answer";
  MessageBoxLogic::Instance()->MessageBoxCancelOnClick();
  EXPECT_EQ(Pack().GetItemStackNumById(kStone), 9) << "Cancel keeps it";

  // A second cell on the same record: Cancel left the 9 stone in it, so the question can be asked
  // again and answered with OK this time.
  DropCell(MakeCell("Stone2", {0, 60}, stone), bin);
  MessageBoxLogic::Instance()->MessageBoxOkOnClick();
  EXPECT_EQ(Pack().GetItemStackNumById(kStone), 0);

  // A worn bag thrown away takes its cells with it, as taking it off does.
  int size = Pack().ContainerSize();
  // Slot 0 is free again after the deletion above. The bag goes on through the player, which is
  // what adds its 6 cells to the pack.
  ASSERT_TRUE(mPlayer->EquipItem(PutAt(Pack(), 0, kBag6), nullptr));
  EXPECT_EQ(Pack().ContainerSize(), size + 6);
  // The equipment container is indexed by part, so the part type cast to int is the slot of the
  // worn bag.
  DropCell(MakeCell("Bag", {0, 120}, Equip().GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::BAG))), bin);
  MessageBoxLogic::Instance()->MessageBoxOkOnClick();
  EXPECT_EQ(Total(kBag6), 0);
  EXPECT_EQ(Pack().ContainerSize(), size) << "the bag's cells went with it";
}

// Taking the bag off would shrink the pack by 6 cells that all hold stone. Whichever way it is
// tried, the bag, the size and the stones must stay as they were.
TEST_F(DropRulesTest, AWornBagWhoseStacksHaveNowhereToGoStaysOnWithTheBagFullTip) {
  int size = Pack().ContainerSize();
  ASSERT_TRUE(mPlayer->EquipItem(PutAt(Pack(), 0, kBag6), nullptr));
  // Must follow putting the bag on, so that the 6 added cells are filled too; free cells would
  // give the stacks somewhere to go.
  FillPack();
  int stones = Pack().GetItemStackNumById(kStone);
  auto bag = Equip().GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::BAG));

  struct Way {
    const char* what;
    // A function rather than a ready object, so the surface is created when its turn comes and not
    // while the table is built.
    std::function<Object*()> surface;
    bool confirm;
  };
  const Way ways[] = {
      {"onto a back pack cell",
       [&] {
         return &MakeCell("Slot", {100, 0}, Pack().GetItemByIndex(3))->GetObject();
       },
       false},
      {"onto the back pack area",
       [&] {
         return MakeArea("B", {100, 60});
       },
       false},
      {"into the bin",
       [&] {
         return MakeArea("D", {100, 120});
       },
       true},
  };
  // Nothing is reset between the rounds, because a refused removal leaves the state the next one
  // needs. The surfaces stand at heights 0, 60 and 120, so those left over do not cover the new
  // one.
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    DropCell(MakeCell("Bag", {0, 0}, bag), way.surface());
    // Without the OK the bag would stay on simply because nobody answered, and this round would
    // prove nothing.
    if (way.confirm) MessageBoxLogic::Instance()->MessageBoxOkOnClick();
    EXPECT_EQ(bag->ItemId(), kBag6) << "still worn";
    EXPECT_EQ(Pack().ContainerSize(), size + 6);
    EXPECT_EQ(Pack().GetItemStackNumById(kStone), stones) << "no stack lost";
  }
  std::vector<std::string> tips = Tips();
  // Stops the test here when no tip came up, as front() on an empty vector is undefined.
  ASSERT_FALSE(tips.empty());
  EXPECT_EQ(tips.front(), "Bag full");
}

TEST_F(DropRulesTest, ADropLetsGoOfTheChosenCellAndRedrawsTheWindows) {
  Object* windowObject = World().CreateObject("BackPackRoot");
  auto* window = windowObject->AddComponent<BackPackRootLogic>();
  // The chosen cell holds another stack than the one dropped, and the drop goes to an area without
  // a rule. The choice must therefore be cleared by any drop, not just by one that moves the
  // chosen stack.
  ItemRootLogic* chosen = MakeCell("Chosen", {0, 100}, PutAt(Pack(), 1, kWood, 2));
  window->SetCurChooseItem(chosen);
  auto stone = PutAt(Pack(), 0, kStone, 3);
  DropCell(MakeCell("Stone", {0, 0}, stone), MakeArea("Ground", {100, 0}));
  EXPECT_EQ(window->CurChooseItem(), nullptr);
}

// Goes through touch input instead of DropCell: press, two moves and release, with a frame stepped
// after each so that the drag sees them one at a time.
TEST_F(DropRulesTest, AFingerDragsACellThatLooksEmptyUntilItIsLetGoOnAnother) {
  auto stone = PutAt(Pack(), 0, kStone, 6);
  ItemRootLogic* from = MakeCell("From", {-100, 0}, stone);
  ItemRootLogic* to = MakeCell("To", {100, 0}, Pack().GetItemByIndex(4));
  Down(0, {-100, 0});
  Steps(1);
  // Halfway between the cells, so the drag is under way and has no target yet while its state is
  // checked.
  Move(0, {0, 0});
  Steps(1);
  EXPECT_EQ(Model().CurDragItem.Get(), from);
  EXPECT_FALSE(from->ItemPic->GetObject().ActiveSelf()) << "the cell shows empty while its copy follows the finger";
  Move(0, {100, 0});
  Steps(1);
  Up(0, {100, 0});
  Steps(1);
  EXPECT_EQ(Pack().GetItemByIndex(4)->StackNum(), 6);
  EXPECT_TRUE(Pack().GetItemByIndex(0)->IsEmpty());
  // Draws the cell by hand from its record, which is slot 4 of the pack, before the label is read.
  to->Reset(to->ItemGameData());
  EXPECT_EQ(to->NumLabel->Text(), "6");

  // An empty cell does not start a drag at all.
  Model().CurDragItem.Reset();
  DragBy({-100, 0}, {100, 0});
  EXPECT_EQ(Model().CurDragItem.Get(), nullptr);
}

}  // namespace
