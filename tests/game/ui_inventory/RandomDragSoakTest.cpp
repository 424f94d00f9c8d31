// Thousands of random drags, taps, double taps, sorts, tab changes, deletions and takes-all, mostly by finger, over
// the back pack, the equipment, a loot box and the storehouse: no item is ever made or lost, but for the deletions the
// player confirmed. FOGBOUND_SOAK_STEPS sets how many actions run (a few thousand by default, to stay quick) and
// FOGBOUND_SOAK_SEED another sequence of them.

#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/WidgetTree.h"
#include "game/ui/IconMessageBoxLogic.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/BoxRootLogic.h"
#include "game/ui_inventory/ItemPackLogic.h"
#include "game/ui_inventory/StoreHouseRootLogic.h"
#include "tests/game/ui_inventory/CellsFixture.h"

#include <cstdlib>
#include <map>
#include <random>

using namespace engine;

namespace {

constexpr int kDefaultActions = 3000;
constexpr float kPitch = 50.0f;  // units between cells

// A bit of everything: stacks to split and merge, equipment, bags that resize the back pack.
constexpr int kWood = 1001, kStone = 1002, kBag6 = 3001, kBag10 = 3002, kSword = 100012, kKnife = 100013,
              kBomb = 100030, kCap = 200001, kJacket = 200002;
constexpr std::pair<int, int> kStock[] = {{kWood, 7},  {kWood, 9},  {kStone, 15}, {kStone, 18}, {kSword, 1},
                                          {kKnife, 1}, {kCap, 1},   {kJacket, 1}, {kBag6, 1},   {kBag10, 1},
                                          {kBomb, 3},  {kStone, 4}, {kWood, 10},  {kWood, 2},   {kStone, 20},
                                          {kBomb, 5},  {kStone, 1}, {kWood, 4}};

class RandomDragSoakTest : public testing_support::CellsFixture {
 protected:
  using Counts = std::map<int, int>;

  void SetUp() override {
    CellsFixture::SetUp();
    mLoot = Model().CurBoxContainer();
    Model().AddStoreHouse(0);
    Model().AddStoreHouse(1);

    Object* root = World().CreateObject("BackPackRoot");
    root->SetActive(false);
    mPackGrid = Grid("Bag", root, {-400, 200}, 8, 4);
    Object* act = World().CreateObject("Act", root);
    act->AddComponent<Widget>();
    mWindow = root->AddComponent<BackPackRootLogic>();
    mWindow->BackPackRoot = mPackGrid;
    mWindow->ActBtn = act->AddComponent<Button>();
    mWindow->ActBtnLabel = World().CreateObject("Label", act)->AddComponent<Label>();
    for (int i = 0; i < 6; ++i) {
      ItemRootLogic* cell = MakeCell("Worn" + std::to_string(i), {-400 + i * kPitch, 0}, nullptr, root);
      cell->Init([this](ItemRootLogic* item) { mWindow->OnClickItem(item); },
                 [this](ItemRootLogic* item) { mWindow->OnDoubleClickItem(item); });
      mWornCells.emplace_back(cell);
    }
    mBoxGrid = Grid("BoxGrid", nullptr, {50, 200}, 5, 4);
    for (const char* area : {"D", "B", "E", "Box"}) mAreas.push_back(MakeArea(area, AreaAt(area), {90, 50}));
    mLootWindow = World().CreateObject("BoxRoot")->AddComponent<BoxRootLogic>();
    mStoreObject = World().CreateObject("StoreHouseRoot");
    mStore = mStoreObject->AddComponent<StoreHouseRootLogic>();
    mStoreObject->SetActive(false);
    Model().SetCurBoxContainer(mLoot);
    root->SetActive(true);

    int slot = 0;
    for (auto [id, count] : kStock) PutAt(slot % 2 ? Pack() : *mLoot, slot / 2, id, count), ++slot;
    PutAt(*Model().StoreHouseContainer()[0], 0, kWood, 5);
    Steps(1);
    Redraw();
  }

  /// After deletions have thinned things out, a new stack turns up in the loot box, and is expected from then on.
  void Restock(Counts& expected) {
    int stacks = 0;
    for (const auto& [id, units] : Held()) stacks += units > 0;
    int free = mLoot->GetFirstEmptyItemIndex();
    if (stacks >= 6 || free < 0) return;
    auto [id, count] = kStock[Pick(std::size(kStock))];
    PutAt(*mLoot, free, id, count);
    expected[id] += count;
  }

  ItemPackLogic* Grid(const std::string& name, Object* parent, Vec2 topLeft, int columns, int rows) {
    Object* object = World().CreateObject(name, parent);
    auto* grid = object->AddComponent<ItemPackLogic>();
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        grid->ItemUIList.emplace_back(
            MakeCell(name + std::to_string(r * columns + c), topLeft + Vec2(c * kPitch, -r * kPitch), nullptr, object));
    return grid;
  }
  static Vec2 AreaAt(const std::string& name) {
    if (name == "D") return {300, -150};
    if (name == "B") return {-250, -150};
    if (name == "E") return {-100, -150};
    return {150, -150};
  }

  /// What every container holds, item by item.
  Counts Held() {
    Counts counts;
    auto add = [&](const ItemContainer& container) {
      for (const auto& slot : container.ItemList())
        if (!slot->IsEmpty()) counts[slot->ItemId()] += slot->StackNum();
    };
    add(Pack());
    add(Equip());
    add(*mLoot);
    for (const auto& page : Model().StoreHouseContainer()) add(*page);
    return counts;
  }
  /// The windows of this test, drawn from the containers again, as the game's windows are after each change.
  void Redraw() {
    mWindow->Reset();
    mBoxGrid->Reset(Model().CurBoxContainer()->ItemList(), Model().CurBoxContainer());
    for (size_t i = 0; i < mWornCells.size(); ++i) mWornCells[i]->Reset(Equip().GetItemByIndex(static_cast<int>(i)));
  }
  /// The middle of a random cell or area, or of empty space.
  Vec2 RandomPlace() {
    int pick = Pick(100);
    if (pick < 40) return Centre(mPackGrid->ItemUIList[Pick(mPackGrid->ItemUIList.size())]->GetObject());
    if (pick < 55) return Centre(mWornCells[Pick(mWornCells.size())]->GetObject());
    if (pick < 80) return Centre(mBoxGrid->ItemUIList[Pick(mBoxGrid->ItemUIList.size())]->GetObject());
    if (pick < 95) return Centre(*mAreas[Pick(mAreas.size())]);
    return {0, -220};
  }
  /// The middle of a random cell that shows an item, or of any place when none does.
  Vec2 RandomItem() {
    std::vector<Vec2> full;
    auto add = [&](const ItemRootLogic* cell) {
      if (cell && cell->ItemGameData() && !cell->ItemGameData()->IsEmpty()) full.push_back(Centre(cell->GetObject()));
    };
    for (const auto& cell : mPackGrid->ItemUIList) add(cell.Get());
    for (const auto& cell : mBoxGrid->ItemUIList) add(cell.Get());
    for (const auto& cell : mWornCells) add(cell.Get());
    return full.empty() ? RandomPlace() : full[Pick(full.size())];
  }
  static Vec2 Centre(const Object& object) { return Vec2(object.Position()); }
  size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(mRandom); }
  int Pick(int n) { return static_cast<int>(Pick(static_cast<size_t>(n))); }
  bool Chance(int percent) { return Pick(100) < percent; }

  /// Answers a question that an action left open; a yes that throws a stack away is taken off what is expected.
  void Answer(Counts& expected, int id, int count) {
    bool box = MessageBoxLogic::IsActive(), icon = IconMessageBoxLogic::IsActive();
    if (!box && !icon) return;
    bool yes = Chance(25);
    Counts before = Held();
    if (box)
      yes ? MessageBoxLogic::Instance()->MessageBoxOkOnClick() : MessageBoxLogic::Instance()->MessageBoxCancelOnClick();
    if (icon) yes ? IconMessageBoxLogic::Instance()->OnClickYesBtn() : IconMessageBoxLogic::Instance()->OnClickNoBtn();
    Counts after = Held();
    if (!yes) return;
    // Only the stack asked about may go, and all of it or none (a worn bag whose stacks have no room stays on).
    int gone = before[id] - after[id];
    EXPECT_TRUE(gone == 0 || gone == count) << "item " << id << ": " << gone << " of " << count;
    expected[id] -= gone;
  }

  /// Where everything is, slot by slot, to tell the actions that moved something.
  std::vector<std::pair<int, int>> Layout() {
    std::vector<std::pair<int, int>> layout;
    auto add = [&](const ItemContainer& container) {
      for (const auto& slot : container.ItemList()) layout.emplace_back(slot->ItemId(), slot->StackNum());
    };
    add(Pack());
    add(Equip());
    add(*mLoot);
    for (const auto& page : Model().StoreHouseContainer()) add(*page);
    return layout;
  }

  std::mt19937 mRandom{20261229};
  std::shared_ptr<ItemContainer> mLoot;
  BackPackRootLogic* mWindow = nullptr;
  ItemPackLogic* mPackGrid = nullptr;
  ItemPackLogic* mBoxGrid = nullptr;
  std::vector<Ref<ItemRootLogic>> mWornCells;
  std::vector<Object*> mAreas;
  BoxRootLogic* mLootWindow = nullptr;
  Object* mStoreObject = nullptr;
  StoreHouseRootLogic* mStore = nullptr;
};

TEST_F(RandomDragSoakTest, NothingIsMadeOrLostButWhatThePlayerThrewAway) {
  const char* asked = std::getenv("FOGBOUND_SOAK_STEPS");
  int actions = asked ? std::max(1, std::atoi(asked)) : kDefaultActions;
  if (const char* seed = std::getenv("FOGBOUND_SOAK_SEED")) mRandom.seed(std::strtoul(seed, nullptr, 10));
  Counts expected = Held();
  int drags = 0, deletions = 0, moves = 0, bagChanges = 0;
  for (int action = 0; action < actions; ++action) {
    int kind = Pick(100);
    auto layout = Layout();
    int packSize = Pack().ContainerSize();
    int id = -1, count = 0;
    if (kind < 60) {
      Vec2 from = Chance(85) ? RandomItem() : RandomPlace(), to = RandomPlace();
      if (Object* hit = WidgetTree::HitTest(UISpace::UnitsToPixels(from)))
        if (auto* cell = hit->GetComponent<ItemRootLogic>(); cell && cell->ItemGameData())
          id = cell->ItemGameData()->ItemId(), count = cell->ItemGameData()->StackNum();
      DragBy(from, to);
      ++drags;
    } else if (kind < 75) {
      Vec2 at = RandomPlace();
      Down(0, at);
      Steps(1);
      Up(0, at);
      Steps(1);
      if (Chance(30)) {  // a second tap soon after: a double tap
        Down(0, at);
        Steps(1);
        Up(0, at);
        Steps(1);
      }
    } else if (kind < 80) {
      mWindow->OnClickSortBtn();
    } else if (kind < 87) {
      ItemPackLogic* grid = Chance(60) ? mPackGrid : mBoxGrid;
      switch (Pick(4)) {
        case 0:
          grid->OnClickShowAllBtn();
          break;
        case 1:
          grid->OnClickShowEquipBtn();
          break;
        case 2:
          grid->OnClickShowItemBtn();
          break;
        default:
          grid->OnClickShowMaterialBtn();
          break;
      }
    } else if (kind < 92) {
      mWindow->OnClickActionBtn();
    } else if (kind < 96) {
      if (ItemRootLogic* chosen = mWindow->CurChooseItem(); chosen && chosen->ItemGameData())
        id = chosen->ItemGameData()->ItemId(), count = chosen->ItemGameData()->StackNum();
      mWindow->OnClickDeleteBtn();
    } else if (kind < 98) {
      if (Model().CurBoxContainer() == mLoot) mLootWindow->OnClickTakeAllBtn();
    } else {
      // The storehouse opens on a page, or closes and the loot box is the open box again.
      if (mStoreObject->ActiveSelf()) {
        mStoreObject->SetActive(false);
        Model().SetCurBoxContainer(mLoot);
      } else {
        mStoreObject->SetActive(true);
        mStore->Reset(Pick(2));
      }
    }
    if (MessageBoxLogic::IsActive() || IconMessageBoxLogic::IsActive()) ++deletions;
    Answer(expected, id, count);
    Restock(expected);
    Steps(1);
    Redraw();
    moves += Layout() != layout;
    bagChanges += Pack().ContainerSize() != packSize;
    Counts held = Held();
    for (auto& [item, units] : expected) held.try_emplace(item, 0);
    ASSERT_EQ(held, expected) << "after action " << action << " of kind " << kind;
  }
  EXPECT_GT(drags, actions / 3);
  EXPECT_GT(moves, actions / 10) << "the actions really moved things about";
  EXPECT_GT(bagChanges, 0) << "bags went on and off";
  EXPECT_GT(deletions, 0) << "the bin was reached";
}

}  // namespace
