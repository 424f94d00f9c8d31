// Making things by touch: the axe and the pickaxe by hand, an order at the iron workshop that runs on while the
// player is away and the game is off, finishing an order for diamonds, and a campfire to cook at.

#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/widget/Sprite.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/core/util/TimeTools.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/ProduceDataGameData.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/InSceneIcon.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"
#include "game/ui_inventory/WorkShopItemObj.h"
#include "game/ui_inventory/WorkShopRootLogic.h"
#include "game/world/BuildingItemObj.h"
#include "tests/play/PlayFixture.h"

#include <cmath>
#include <string>

namespace play {
namespace {

constexpr int kTitle = 998;
constexpr int kHome = 600000;
constexpr int kToAMap = 60 * 20;  // frames a change of map may take, the loading overlays included
constexpr int kSettle = 90;       // frames for the camera and the HUD to settle
constexpr int kFps = 60;

constexpr int kAxe = 100001, kPickaxe = 100002;
constexpr int kStick = 200002, kStone = 200005, kFibre = 200003, kRope = 200009, kWood = 200001;
constexpr int kBandage = 100121;
constexpr int kCampfire = 999001, kDirtyWater = 100108, kBoiledWater = 100109;

constexpr int kIronWorkshop = 2004, kNails = 200023, kScrap = 200017;
constexpr int kSecondHome = 600001;
constexpr int kNailSeconds = 4;

constexpr const char* kHand = "PackWorkShopRoot";
constexpr const char* kShop = "WorkShopRoot";
constexpr const char* kShopPage = "WorkShopRoot/Frame/Page/Available/";
constexpr const char* kHandProduce = "PackWorkShopRoot/Frame/Page/Available/Produce";

class CraftTest : public PlayFixture {
 protected:
  /// A returning player's game on the first home map with the HUD up. A later call closes the game and starts it
  /// again on the same save, awaySeconds of wall clock after the moment it was closed.
  void EnterHome(int width = 1280, int height = 720, bool firstRun = true, int awaySeconds = 0) {
    if (firstRun) {
      ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
    }
    mWidth = width;
    mHeight = height;
    int64_t closedAt = mGame ? TimeTools::GetCurSystemTimeTicks() : 0;
    Launch(width, height);
    // The new game's clock starts where every start does: it is moved on to the moment of the restart before the
    // game's first frame reads it.
    if (!firstRun) Command("skip " + std::to_string(closedAt - TimeTools::GetCurSystemTimeTicks() + awaySeconds));
    ASSERT_TRUE(Until([&] { return OnMap(kTitle) && Touchable("Main"); }, kToAMap, "the title menu"));
    if (firstRun) {
      Tap("Main");
    } else {
      // A player who has played on goes on across the world map, which has no scene yet: the way home is taken at
      // once from the title menu.
      GameManager::Instance()->LoadScene(kHome, WEATHER_TYPE::SUN, false);
    }
    ASSERT_TRUE(Until([&] { return OnMap(kHome) && Player(); }, kToAMap, "the home map"));
    // A game that has just begun greets the player first.
    for (int i = 0; i < kSettle && !Touchable("Begin"); i += 10) Steps(10);
    if (Touchable("Begin")) Tap("Begin");
    ASSERT_TRUE(Until([&] { return Touchable("PlayerCtlRoot/WorkShopBtn"); }, kToAMap, "the produce button"));
    Steps(kSettle);
  }

  ItemContainer& Bag() { return *Data().BackPackContainer(); }

  void Give(int itemId, int count) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::INVALID);
    stack.SetItemId(itemId);
    stack.SetStackNum(count);
    ASSERT_TRUE(Bag().AddItem(stack)) << itemId;
  }

  engine::World& World() { return mGame->GetEngine().GetWorld(); }
  int mWidth = 1280, mHeight = 720;

  /// The iron workshop of the home map, standing built as a save that built it holds it.
  BuildingItemObj* IronWorkshop() {
    for (BuildingItemObj* building : World().FindComponents<BuildingItemObj>()) {
      auto& record = building->CurData();
      if (record && record->ItemData() && record->ItemData()->ID == kIronWorkshop) return building;
    }
    return nullptr;
  }
  void StandIronWorkshop() {
    BuildingItemObj* building = IronWorkshop();
    ASSERT_NE(building, nullptr);
    if (building->CurData()->HP() >= 100) return;
    building->CurData()->SetHP(100);
    building->BuildingFinishAction();
    Steps(2);
  }

  /// Taps the workshop's sign; the player walks over and the window opens.
  void OpenIronWorkshop() {
    BuildingItemObj* building = IronWorkshop();
    ASSERT_NE(building, nullptr);
    ASSERT_TRUE(Until([&] { return building->ProduceBtn() != nullptr; }, kSettle, "the workshop's sign"));
    // The sign hangs in the scene: it is tapped where the camera shows it.
    engine::Object* hit = building->ProduceBtn()->GetObject().Find("Hit");
    ASSERT_NE(hit, nullptr);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Drag the view round until the sign is in front: a finger on open ground turns the camera.
    auto offAngle = [&] {
      engine::Vec3 to = hit->Position() - camera->GetObject().Position();
      engine::Vec3 ahead = camera->GetObject().Forward();
      return std::atan2(ahead.x * to.z - ahead.z * to.x, ahead.x * to.x + ahead.z * to.z);  // radians, signed
    };
    float sweep = 160.0f;  // pixels a drag moves
    for (int tries = 0; tries < 30 && std::abs(offAngle()) > 0.35f; ++tries) {
      float before = std::abs(offAngle());
      float x = mWidth * 0.5f, y = mHeight * 0.25f;
      Drag(x, y, x + (offAngle() > 0 ? sweep : -sweep), y, 8);
      Steps(20);
      if (std::abs(offAngle()) > before) sweep = -sweep;  // that way turned it further off
    }
    engine::Vec4 clip = camera->ViewProjection() * engine::Vec4(hit->Position(), 1.0f);
    ASSERT_GT(clip.w, 0.0f) << "the sign is in front of the camera";
    engine::Vec2 ndc{clip.x / clip.w, clip.y / clip.w};
    ASSERT_LT(std::abs(ndc.x), 1.0f) << "the sign is on screen";
    ASSERT_LT(std::abs(ndc.y), 1.0f) << "the sign is on screen";
    float width = static_cast<float>(mWidth), height = static_cast<float>(mHeight);
    PressAt((ndc.x + 1) * 0.5f * width, (1 - ndc.y) * 0.5f * height);
    Release();
    ASSERT_TRUE(Until([&] { return WorkShopRootLogic::IsActive() && Touchable(kShop + std::string("/Frame/Close")); },
                      kFps * 30, "the iron workshop window"));
    Steps(10);
  }

  void CloseWorkshop() {
    Tap(kShop + std::string("/Frame/Close"));
    ASSERT_TRUE(Until([&] { return !WorkShopRootLogic::IsActive(); }, kSettle, "the workshop to close"));
  }

  /// Orders some nails at the open workshop with the amount buttons.
  void OrderNails(int count) {
    TapRecipe<WorkShopRootLogic>(kShop, kNails);
    for (int i = 1; i < count; ++i) Tap(kShopPage + std::string("Amount/Add"));
    EXPECT_EQ(WorkShopRootLogic::Instance()->CurNeedProduceNum(), count);
    Tap(kShopPage + std::string("Produce"));
    Steps(2);
  }
  std::vector<std::shared_ptr<ProduceDataGameData>>& Orders() {
    return Data().GetProduceDataGameDataList(static_cast<BUILDING_TYPE>(kIronWorkshop));
  }

  void OpenHandWorkshop() {
    Tap("PlayerCtlRoot/WorkShopBtn");
    ASSERT_TRUE(
        Until([&] { return PackWorkShopRootLogic::IsActive() && Touchable(kHand + std::string("/Frame/Close")); },
              kSettle, "the hand workshop"));
    Steps(10);
  }

  /// Makes one unit of a hand recipe and waits until it is in the backpack (or, for the fire, lit).
  void HandMake(int recipeId, int seconds) {
    TapRecipe<PackWorkShopRootLogic>(kHand, recipeId);
    ASSERT_EQ(PackWorkShopRootLogic::Instance()->CurItemData()->ID, recipeId);
    ASSERT_TRUE(Touchable(kHandProduce)) << recipeId;
    Tap(kHandProduce);
    ASSERT_NE(PackWorkShopRootLogic::Instance()->CurProduceGameData(), nullptr) << "an order for " << recipeId;
    ASSERT_TRUE(Until([&] { return !PackWorkShopRootLogic::Instance()->CurProduceGameData(); }, (seconds + 2) * kFps,
                      "the unit to be collected"));
  }
};

TEST_F(CraftTest, AnAxeAndThenThePickaxeItUnlocksAreMadeByHand) {
  EnterHome();
  for (auto [id, count] : {std::pair{kStick, 4}, {kStone, 5}, {kFibre, 2}, {kRope, 1}}) Give(id, count);
  OpenHandWorkshop();
  // The pickaxe waits for the first axe; the axe is on the first line and already chosen.
  EXPECT_EQ(PackWorkShopRootLogic::Instance()->CurItemData()->ID, kAxe);
  TapRecipe<PackWorkShopRootLogic>(kHand, kPickaxe);
  EXPECT_TRUE(FindWidget(kHandProduce).is_null()) << "a locked recipe offers nothing to make";
  EXPECT_FALSE(FindWidget("PackWorkShopRoot/Frame/Page/Locked/Text").is_null());
  Shot("craft_locked");

  HandMake(kAxe, 3);
  EXPECT_EQ(Bag().GetItemStackNumById(kAxe), 1);
  EXPECT_EQ(Bag().GetItemStackNumById(kStick), 2);
  HandMake(kPickaxe, 5);
  EXPECT_EQ(Bag().GetItemStackNumById(kPickaxe), 1);
  EXPECT_EQ(Bag().GetItemStackNumById(kStone), 0);
  for (auto& slot : Bag().ItemList())
    if (!slot->IsEmpty() && slot->ItemId() == kPickaxe) {
      EXPECT_EQ(slot->Endurance(), slot->GetEquipData()->Endurance);
    }
  Tap("PackWorkShopRoot/Frame/Close");
  ASSERT_TRUE(Until([&] { return !PackWorkShopRootLogic::IsActive(); }, kSettle, "the window to close"));
  EXPECT_EQ(State()["timeScale"].get<float>(), 1.0f);
  EXPECT_FLOAT_EQ(CtlBtnLogic::Instance()->BagPercentPic->FillAmount(), Bag().GetContainerUsePercent())
      << "the bag button shows what the crafting took and made";
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(CraftTest, AFireIsLitByHandAndWaterBoiledAtIt) {
  EnterHome();
  for (auto [id, count] : {std::pair{kWood, 3}, {kStone, 1}, {kDirtyWater, 1}}) Give(id, count);
  OpenHandWorkshop();
  HandMake(kCampfire, 3);
  ASSERT_TRUE(Until([&] { return Data().IsNearFire(); }, kFps, "the fire to warm the player"));
  EXPECT_EQ(Bag().GetItemStackNumById(kWood), 0);
  HandMake(kBoiledWater, 6);
  EXPECT_EQ(Bag().GetItemStackNumById(kBoiledWater), 1);
  EXPECT_EQ(Bag().GetItemStackNumById(kDirtyWater), 0);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(CraftTest, AnIronWorkshopOrderRunsOnWhileThePlayerIsAwayAndIsCollectedAfterARestart) {
  EnterHome();
  StandIronWorkshop();
  Give(kScrap, 5);
  OpenIronWorkshop();
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f) << "the workshop pauses the game";
  OrderNails(3);
  ASSERT_EQ(Orders().size(), 1u);
  EXPECT_EQ(Orders()[0]->TargetProduceNum, 3);
  EXPECT_EQ(Bag().GetItemStackNumById(kScrap), 2);
  EXPECT_FALSE(FindWidget(kShopPage + std::string("SpeedUp")).is_null()) << "a running order can be finished at once";
  EXPECT_TRUE(FindWidget(kShopPage + std::string("Collect")).is_null());
  Shot("workshop_order");
  CloseWorkshop();

  // Off to the other home map, then the game is closed and started again some minutes later.
  GameManager::Instance()->LoadScene(kSecondHome, WEATHER_TYPE::SUN, false);
  ASSERT_TRUE(Until([&] { return OnMap(kSecondHome) && Player(); }, kToAMap, "the second home map"));
  Steps(kSettle);
  ASSERT_EQ(Orders().size(), 1u);
  EXPECT_GT(Orders()[0]->GetRemainTime(), 0) << "the order is still under way when the game is closed";
  EnterHome(1280, 720, false, 10 * 60);
  ASSERT_EQ(Orders().size(), 1u) << "the order was saved";
  StandIronWorkshop();
  OpenIronWorkshop();
  EXPECT_EQ(WorkShopRootLogic::Instance()->CurItemData()->ID, kNails) << "the window opens on the running order";
  ASSERT_TRUE(Until([&] { return Touchable(kShopPage + std::string("Collect")); }, kFps * 2, "the collect button"));
  Shot("workshop_collect");
  Tap(kShopPage + std::string("Collect"));
  Steps(2);
  EXPECT_EQ(Bag().GetItemStackNumById(kNails), 3);
  EXPECT_TRUE(Orders().empty());
  EXPECT_FALSE(FindWidget(kShopPage + std::string("Produce")).is_null()) << "the next order may start";
  CloseWorkshop();
  EXPECT_EQ(State()["timeScale"].get<float>(), 1.0f);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(CraftTest, AnOrderIsFinishedAtOnceForDiamonds) {
  EnterHome();
  StandIronWorkshop();
  Give(kScrap, 5);
  int diamonds = Data().Diamond();
  ASSERT_GT(diamonds, 0);
  OpenIronWorkshop();
  OrderNails(5);
  ASSERT_EQ(Orders().size(), 1u);
  int64_t left = Orders()[0]->GetRemainTime();
  EXPECT_GT(left, (5 - 1) * kNailSeconds);
  Tap(kShopPage + std::string("SpeedUp"));
  Steps(2);
  EXPECT_TRUE(Orders().empty());
  EXPECT_EQ(Bag().GetItemStackNumById(kNails), 5);
  EXPECT_EQ(Data().Diamond(), diamonds - 1) << "under a minute left costs one diamond";
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

class CraftShotsTest : public CraftTest, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(CraftShotsTest, BothWorkshopsFitTheScreen) {
  const ScreenShape& screen = GetParam();
  EnterHome(screen.width, screen.height);
  for (auto [id, count] : {std::pair{kStick, 3}, {kStone, 4}, {kFibre, 2}, {kScrap, 2}}) Give(id, count);
  OpenHandWorkshop();
  EXPECT_GT(ExpectOnScreen(screen, "UIRoot/"), 10);
  Shot(std::string("hand_workshop_") + screen.name);
  // A unit under way shows its bar instead of the button.
  Tap(kHandProduce);
  Steps(kFps);
  auto bar = FindWidget("PackWorkShopRoot/Frame/Page/Available/Progress");
  auto fill = FindWidget("PackWorkShopRoot/Frame/Page/Available/Progress/Fill");
  ASSERT_FALSE(bar.is_null());
  EXPECT_TRUE(FindWidget(kHandProduce).is_null());
  // A second of the axe's three: the bar is about a third full.
  float share = fill.is_null() ? 0.0f : fill["rect"][2].get<float>() / bar["rect"][2].get<float>();
  EXPECT_NEAR(share, 1.0f / 3.0f, 0.1f) << "the bar fills as the unit is made";
  EXPECT_GT(ExpectOnScreen(screen, "UIRoot/"), 10);
  Shot(std::string("hand_workshop_making_") + screen.name);
  // A remedy shows what it gives.
  TapRecipe<PackWorkShopRootLogic>(kHand, kBandage);
  EXPECT_FALSE(FindWidget("PackWorkShopRoot/Frame/Page/ItemState/Line0/Value").is_null());
  EXPECT_GT(ExpectOnScreen(screen, "UIRoot/"), 10);
  Shot(std::string("hand_workshop_remedy_") + screen.name);
  Tap("PackWorkShopRoot/Frame/Close");
  ASSERT_TRUE(Until([&] { return !PackWorkShopRootLogic::IsActive(); }, kSettle, "the window to close"));

  StandIronWorkshop();
  OpenIronWorkshop();
  OrderNails(2);
  EXPECT_GT(ExpectOnScreen(screen, "UIRoot/"), 10);
  Shot(std::string("workshop_") + screen.name);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryScreenShape, CraftShotsTest, ::testing::ValuesIn(kScreenShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace play
