// The back pack window by touch on the home map: it opens from the bag button, a jacket and a bag dragged onto
// their cells and a cap dropped on the figure are worn (and shown on the player and in the preview), and the window
// fits every screen shape.

#include "engine/object/Object.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/preview/FakeObjLogic.h"
#include "game/core/GameManager.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/ModelUIRootLogic.h"
#include "tests/play/PlayFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace play {
namespace {

constexpr int kToAMap = 60 * 20;  // frames a change of map may take, the loading overlays included
constexpr int kLeatherJacket = 100052;
constexpr int kHikersPack = 100063;
constexpr int kLeatherCap = 100051;
constexpr int kBerries = 100101;
constexpr int kWood = 200001;

class BackPackTest : public PlayFixture {
 public:
 protected:
  /// A returning player on the home map with a few things in the bag.
  void StartReturning(int width = 1280, int height = 720) {
    ASSERT_NO_FATAL_FAILURE(EnterHomeReturning(width, height));
    ASSERT_TRUE(Until([&] { return Touchable("BagBtn"); }, kToAMap, "the bag button"));
    Steps(30);
    Give(kLeatherJacket, 1);
    Give(kHikersPack, 1);
    Give(kBerries, 7);
    Give(kWood, 12);
  }
  // Adds straight to the back pack's container, with no window or touch involved. The same
  // endurance of 1000 is set on whatever is given, food and wood as well as clothes.
  void Give(int id, int count) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::BACK_PACK);
    stack.SetItemId(id);
    stack.SetStackNum(count);
    stack.SetEndurance(1000);
    GameManager::Instance()->PlayerData().BackPackContainer()->AddItem(stack);
  }

  /// Drags one widget onto another by touch.
  void DragOnto(const std::string& from, const std::string& to) {
    // Both centres are read before the finger goes down, so source and target must be on show at
    // that moment. The steps after the drag let the drop take effect before the caller checks it.
    auto [fromX, fromY] = CentreOf(from);
    auto [toX, toY] = CentreOf(to);
    Drag(fromX, fromY, toX, toY);
    Steps(2);
  }
  static int Worn(EQUIP_PART_TYPE part) {
    // The part's enum value is the index of its slot in the equip container, so Worn(BODY) reads
    // the item id in the BODY slot. The slot is dereferenced without a check.
    return GameManager::Instance()->PlayerData().EquipPackContainer()->ItemList()[static_cast<size_t>(part)]->ItemId();
  }
};

// Adds the screen shape as a test parameter, which TEST_P needs, while the TEST_F cases stay on
// the plain fixture and run once each.
class BackPackShotsTest : public BackPackTest, public ::testing::WithParamInterface<ScreenShape> {};

TEST_F(BackPackTest, ArmourAndABagDraggedOntoTheirCellsOrTheFigureAreWornAndShown) {
  StartReturning();
  Give(kLeatherCap, 1);
  Tap("BagBtn");
  ASSERT_TRUE(Until([&] { return Touchable("BackPackRoot/Frame/Close"); }, 60, "the back pack window"));
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f) << "the game stands still behind the window";
  // Read before anything is put on, as the base for the later check that wearing the pack adds
  // exactly 12 cells.
  int before = GameManager::Instance()->PlayerData().BackPackContainer()->ContainerSize();

  // The cell is looked up by item id right before each drag rather than kept, since putting
  // something on can change what the cells hold: here the old jacket comes back into the bag.
  DragOnto(BackPackCellHolding(kLeatherJacket), "Equip/Body");
  EXPECT_EQ(Worn(EQUIP_PART_TYPE::BODY), kLeatherJacket);
  EXPECT_NE(BackPackCellHolding(100012), "") << "the jacket worn before went back into the bag";
  DragOnto(BackPackCellHolding(kHikersPack), "Equip/Bag");
  EXPECT_EQ(Worn(EQUIP_PART_TYPE::BAG), kHikersPack);
  EXPECT_EQ(GameManager::Instance()->PlayerData().BackPackContainer()->ContainerSize(), before + 12);
  DragOnto(BackPackCellHolding(kLeatherCap), "Character/Panel/Stage/E");
  EXPECT_EQ(Worn(EQUIP_PART_TYPE::HEAD), kLeatherCap) << "a cap let go on the figure is put on";
  DragOnto(BackPackCellHolding(kWood), "Character/Panel/Stage/E");
  EXPECT_NE(BackPackCellHolding(kWood), "") << "wood let go on the figure stays in the bag";

  Steps(30);  // the new parts load
  MainPlayerCtl* player = ObjManager::MainPlayer().Get();
  // PartModelId is indexed by the part's enum value, as the slots in Worn are. These lines check
  // the player itself; the preview figure is a separate object, checked below for the same three
  // names.
  EXPECT_EQ(player->PartModelId()[static_cast<size_t>(EQUIP_PART_TYPE::BODY)], "Body_LeatherJacket");
  EXPECT_EQ(player->PartModelId()[static_cast<size_t>(EQUIP_PART_TYPE::BAG)], "Bag_HikersPack");
  EXPECT_EQ(player->PartModelId()[static_cast<size_t>(EQUIP_PART_TYPE::HEAD)], "Head_LeatherCap");
  ModelUIRootLogic* panel = BackPackRootLogic::Instance()->PlayerModelUIRoot.Get();
  // Each pointer is asserted before the next line follows it, so a missing panel or figure ends
  // the test with a failure instead of a crash.
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->CurFakeObj(), nullptr);
  engine::Object* figure = panel->CurFakeObj()->FakeObj();
  ASSERT_NE(figure, nullptr);
  for (const char* part : {"Body_LeatherJacket", "Bag_HikersPack", "Head_LeatherCap"})
    EXPECT_NE(figure->FindDeep(part), nullptr) << part << " on the preview figure";
  Tap(BackPackCellHolding(kBerries));
  EXPECT_EQ(FindWidget("BackPackRoot/Frame/Actions/Act/Label")["text"], "USE") << "berries are eaten";
  Shot("backpack_dressed");

  Tap("BackPackRoot/Frame/Close");
  // A null result means no such widget is found any more, so the window has gone; the time scale
  // must then be back from 0 to 1.
  EXPECT_TRUE(FindWidget("BackPackRoot/Frame/Close").is_null());
  EXPECT_EQ(State()["timeScale"].get<float>(), 1.0f);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(BackPackTest, AFingerRestingOnAnItemShowsWhatItIsUntilItLifts) {
  StartReturning();
  Tap("BagBtn");
  ASSERT_TRUE(Until([&] { return Touchable("BackPackRoot/Frame/Close"); }, 60, "the back pack window"));
  Press(BackPackCellHolding(kLeatherJacket));
  // The finger stays down from Press to Release. At 60 steps to a second, 70 steps leave 10 to
  // spare beyond the second the pop-up takes.
  Steps(70);
  nlohmann::json name = FindWidget("ItemInfoRoot/Body/Name");
  ASSERT_FALSE(name.is_null()) << "the pop-up is open after a second";
  EXPECT_EQ(name["text"], "Leather Jacket");
  EXPECT_GT(ExpectOnScreen(kScreenShapes[1], "UIRoot/MenuPopUIRoot/ItemInfoRoot"), 3);
  Shot("backpack_item_info");
  Release();
  // Looked up afresh, because the name read earlier is a copy of the widget's state while the
  // pop-up was open.
  EXPECT_TRUE(FindWidget("ItemInfoRoot/Body/Name").is_null()) << "and closes when the finger lifts";
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_P(BackPackShotsTest, TheWindowFitsTheScreen) {
  const ScreenShape& screen = GetParam();
  StartReturning(screen.width, screen.height);
  Tap("BagBtn");
  Steps(10);
  EXPECT_GT(ExpectOnScreen(screen, "UIRoot/"), 40) << screen.name;
  // The shape's name goes into the picture's name, so that the runs of this test don't write over
  // each other's pictures.
  Shot(std::string("backpack_") + screen.name);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryScreenShape, BackPackShotsTest, ::testing::ValuesIn(kScreenShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                           // The returned name becomes the suffix of the test's name. GoogleTest
                           // requires it to be unique within the suite and made of letters, digits
                           // and underscores, which binds the names in kScreenShapes.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace play
