// The camp's loot box, building sites and storehouse, played by touch on the first home map as a returning player:
// the rucksack is searched and emptied, the storehouse and both workshops are raised from their sites with the
// materials carried there, stacks go into the storehouse and a second page is bought. Each window is also looked
// at on every screen shape.

#include "engine/host/SimHost.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/BoxRootLogic.h"
#include "game/ui_inventory/BuildingRootLogic.h"
#include "game/ui_inventory/ProduceRootLogic.h"
#include "game/ui_inventory/StoreHouseRootLogic.h"
#include "game/world/BoxObj.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/SceneManager.h"
#include "tests/play/PlayFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace play {
namespace {

constexpr int kRucksack = 3001;
constexpr int kItemWorkshop = 2003;
constexpr int kIronWorkshop = 2004;
constexpr int kMailbox = 2005;
constexpr int kStorehouse = 2007;
constexpr int kWood = 200001;
constexpr int kStone = 200004;
constexpr int kRope = 200009;
constexpr int kPlank = 200010;
constexpr int kOre = 200006;
constexpr int kStoneAxe = 100001;
constexpr int kStonePickaxe = 100002;
constexpr int kBuiltHp = 51;
constexpr int kToAMap = 60 * 20;  // frames a change of map may take, the loading overlays included
constexpr int kSettle = 60;
constexpr int kWalk = 60 * 40;  // frames a walk across the camp and the work at a site may take
constexpr int kGroundLayer = 9;
constexpr float kRayTop = 100.0f;  // metres
constexpr const char* kCollect = "CollectBtn";

class BoxAndBuildTest : public PlayFixture {
 protected:
  /// A returning player's game on the first home map, the HUD up and the greeting's remark gone.
  void EnterHome(int width = 1280, int height = 720) {
    ASSERT_NO_FATAL_FAILURE(EnterHomeReturning(width, height));
    ASSERT_TRUE(Until([&] { return Touchable("JoyStickRoot/Ring"); }, kToAMap, "the stick"));
    Steps(kSettle);
    ASSERT_NO_FATAL_FAILURE(AwaitGreetingGone());
  }
  bool WindowOpen(const std::string& name) {
    auto state = State();
    for (const auto& window : state["windows"])
      if (window == name) return true;
    return false;
  }
  /// Whether some visible widget reads a text.
  bool Shows(const std::string& text) {
    auto ui = Ui();
    for (const auto& widget : ui["widgets"])
      if (widget["text"] == text) return true;
    return false;
  }
  ItemContainer& Pack() { return *Data().BackPackContainer(); }
  int Count(int itemId) { return Pack().GetItemStackNumById(itemId); }

  /// Puts what the player would have gathered into the back pack; tools at full wear.
  void Give(int id, int count) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::BACK_PACK);
    stack.SetItemId(id);
    stack.SetStackNum(count);
    if (stack.GetEquipData()) stack.SetEndurance(stack.GetEquipData()->Endurance);
    ASSERT_TRUE(Pack().AddItem(stack)) << "room for " << id;
  }

  /// Puts the player a few metres off an object, turned to it, and waits until the collect button works on it.
  void StandBy(SceneItemObj* obj, float metres) {
    PlaceBy(obj, metres);
    ASSERT_TRUE(Until([&] { return Player()->PreSelectTarget() == obj; }, 120, "the object offered to the button"));
    ASSERT_TRUE(Until([&] { return Touchable(kCollect); }, 60, "the collect button"));
  }
  /// Puts the player a few metres off an object on the side it stands, turned to it.
  void PlaceBy(SceneItemObj* obj, float metres) {
    ASSERT_NE(obj, nullptr);
    engine::Vec3 centre = obj->Position();
    engine::Vec3 away = Player()->Position() - centre;
    away.y = 0.0f;
    away = glm::length(away) > 0.1f ? glm::normalize(away) : engine::Vec3(0, 0, -1);
    engine::Vec3 spot = centre + away * metres;
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::PhysicsWorld::Current()->Raycast({spot.x, kRayTop, spot.z}, {0, -1, 0}, 2 * kRayTop,
                                                         1u << kGroundLayer, hit));
    spot.y = hit.point.y + 0.05f;
    Player()->GetObject().GetComponent<engine::Rigidbody>()->Teleport(spot, engine::LookRotation(-away));
    Steps(kSettle);
  }

  /// The centre of a widget on screen.
  std::pair<float, float> Centre(const std::string& path) {
    auto widget = FindWidget(path);
    EXPECT_FALSE(widget.is_null()) << path;
    if (widget.is_null()) return {0.0f, 0.0f};
    auto r = widget["rect"];
    return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
  }
  /// Drags one widget onto another by touch, slowly enough for the drag to start.
  void DragOnto(const std::string& from, const std::string& to) {
    auto [fx, fy] = Centre(from);
    auto [tx, ty] = Centre(to);
    Drag(fx, fy, tx, ty, 20);
    Steps(2);
  }

  /// Walks to a site by its icon, builds it in its window and waits for the work to finish it.
  void BuildAt(int siteId, const std::string& shot) {
    BuildingItemObj* site = Building(siteId);
    ASSERT_NE(site, nullptr);
    ASSERT_LT(site->CurData()->HP(), kBuiltHp) << "still a site";
    TapIcon(*site);
    ASSERT_TRUE(Until([&] { return Touchable("BuildingRoot/Frame/Build"); }, kWalk, "the build window"));
    EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f);
    EXPECT_TRUE(BuildingRootLogic::Instance()->CanBuild()) << "everything is in the back pack";
    Shot(shot);
    Tap("BuildingRoot/Frame/Build");
    EXPECT_FALSE(WindowOpen("BuildingRoot"));
    ASSERT_TRUE(Until([&] { return Player()->IsLoopAnima(); }, 60, "the work"));
    ASSERT_TRUE(Until([&] { return site->CurData()->HP() >= kBuiltHp; }, kWalk, "the building raised"));
  }
};

TEST_F(BoxAndBuildTest, TheRucksackIsSearchedWithTheCollectButtonAndTakeAllEmptiesIt) {
  EnterHome();
  auto* rucksack = dynamic_cast<BoxObj*>(Building(kRucksack));
  ASSERT_NE(rucksack, nullptr);
  std::vector<std::pair<int, int>> loot;
  for (const auto& slot : rucksack->BoxContainer()->ItemList())
    if (slot && !slot->IsEmpty()) loot.emplace_back(slot->ItemId(), slot->StackNum());
  ASSERT_FALSE(loot.empty()) << "the rucksack holds its roll";

  StandBy(rucksack, 3.0f);
  Tap(kCollect);
  ASSERT_TRUE(Until([&] { return Touchable("BoxRoot/Frame/TakeAll"); }, 60 * 10, "the loot window"));
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f) << "the game stands still while searching";
  EXPECT_EQ(FindWidget("BoxRoot/Frame/TitleBar/Title")["text"], "Dropped Rucksack");
  Tap("BoxRoot/Frame/TakeAll");
  for (auto [id, count] : loot) EXPECT_GE(Count(id), count) << "item " << id;
  EXPECT_EQ(rucksack->BoxContainer()->GetItemCount(), 0);
  EXPECT_TRUE(Touchable("BoxRoot/Frame/BoxGrid/ItemRoot/0"));
  Tap("BoxRoot/Frame/Close");
  EXPECT_FALSE(WindowOpen("BoxRoot"));
  EXPECT_EQ(State()["timeScale"].get<float>(), 1.0f);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(BoxAndBuildTest, TheStorehouseIsRaisedFromItsSiteThenKeepsStacksAndSellsASecondPage) {
  EnterHome();
  BuildingItemObj* site = Building(kStorehouse);
  ASSERT_NE(site, nullptr);

  // Short of stone: the window shows it and the button does nothing.
  Give(kWood, 4);
  TapIcon(*site);
  ASSERT_TRUE(Until([&] { return Touchable("BuildingRoot/Frame/Build"); }, kWalk, "the build window"));
  EXPECT_FALSE(BuildingRootLogic::Instance()->CanBuild());
  Shot("build_storehouse_short");
  Tap("BuildingRoot/Frame/Build");
  EXPECT_TRUE(WindowOpen("BuildingRoot"));
  Tap("BuildingRoot/Frame/Close");
  EXPECT_FALSE(WindowOpen("BuildingRoot"));

  Give(kStone, 6);
  Give(kRope, 3);
  BuildAt(kStorehouse, "build_storehouse");
  EXPECT_EQ(Count(kWood), 0);
  EXPECT_EQ(Count(kStone), 2) << "only what the site needs is taken";

  // The raised storehouse opens its first page.
  Steps(kSettle);
  TapIcon(*site);
  ASSERT_TRUE(Until([&] { return Touchable("StoreHouseRoot/Frame/Sort"); }, kWalk, "the storehouse window"));
  auto page = Data().StoreHouseContainer()[0];
  auto stone = Pack().GetItemByItemId(kStone).front();
  int stoneCell = Pack().GetItemIndex(*stone);
  DragOnto("StoreHouseRoot/Frame/BackPackGrid/ItemRoot/" + std::to_string(stoneCell),
           "StoreHouseRoot/Frame/PageGrid/ItemRoot/5");
  EXPECT_EQ(page->GetItemStackNumById(kStone), 2) << "dropped on a cell of the page";
  EXPECT_EQ(Count(kStone), 0);
  int ropeCell = Pack().GetItemIndex(*Pack().GetItemByItemId(kRope).front());
  DragOnto("StoreHouseRoot/Frame/BackPackGrid/ItemRoot/" + std::to_string(ropeCell), "StoreHouseRoot/Frame/Box");
  EXPECT_EQ(page->GetItemStackNumById(kRope), 3) << "dropped between the page's cells";
  Shot("storehouse_stored");

  // The second tab is locked; the new player's 25 diamonds buy it.
  ASSERT_EQ(State()["diamonds"].get<int>(), 25);
  Tap("StoreHouseRoot/Frame/Pages1/Tab2");
  ASSERT_TRUE(Until([&] { return Touchable("MessageBoxUIRoot/Frame/Buttons/Yes"); }, 30, "the offer"));
  EXPECT_NE(FindWidget("MessageBoxUIRoot/Frame/Text")["text"].get<std::string>().find("25"), std::string::npos);
  Tap("MessageBoxUIRoot/Frame/Buttons/Yes");
  EXPECT_EQ(State()["diamonds"].get<int>(), 0);
  EXPECT_EQ(Data().StoreHouseContainerNum(), 2);
  EXPECT_TRUE(Touchable("StoreHouseRoot/Frame/Pages2/Tab1")) << "the second page's tabs show";
  Shot("storehouse_page2");
  Tap("StoreHouseRoot/Frame/Pages2/Tab1");
  EXPECT_EQ(Data().CurBoxContainer(), page);
  Tap("StoreHouseRoot/Frame/Close");
  EXPECT_EQ(State()["timeScale"].get<float>(), 1.0f);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(BoxAndBuildTest, WorkBrokenOffTakesNothingAndWorkDoneRaisesTheBuildingWhateverIsLeft) {
  EnterHome();
  BuildingItemObj* site = Building(kStorehouse);
  ASSERT_NE(site, nullptr);
  Give(kWood, 4);
  Give(kStone, 4);

  // The stick breaks the work off: nothing is taken and nothing is raised.
  TapIcon(*site);
  ASSERT_TRUE(Until([&] { return Touchable("BuildingRoot/Frame/Build"); }, kWalk, "the build window"));
  Tap("BuildingRoot/Frame/Build");
  ASSERT_TRUE(Until([&] { return Player()->IsLoopAnima(); }, 60, "the work"));
  Steps(60);
  Press("JoyStickRoot/Ring");
  ASSERT_TRUE(Until([&] { return !Player()->IsLoopAnima(); }, 30, "the work broken off"));
  Release();
  Steps(60 * 6);
  EXPECT_LT(site->CurData()->HP(), kBuiltHp);
  EXPECT_EQ(Count(kWood), 4);
  EXPECT_EQ(Count(kStone), 4);

  // Pressed again, the work starts over. The stone leaves the pack before it ends: the work done raises the
  // building all the same and takes what is still there.
  TapIcon(*site);
  ASSERT_TRUE(Until([&] { return Touchable("BuildingRoot/Frame/Build"); }, kWalk, "the build window again"));
  Tap("BuildingRoot/Frame/Build");
  ASSERT_TRUE(Until([&] { return Player()->IsLoopAnima(); }, 60, "the work again"));
  int stone = 4;
  Pack().RemoveItem(kStone, stone);
  ASSERT_TRUE(Until([&] { return !Player()->IsLoopAnima(); }, 60 * 10, "the work done"));
  EXPECT_TRUE(Until([&] { return site->CurData()->HP() >= kBuiltHp; }, 60, "the building raised"));
  EXPECT_EQ(Count(kWood), 0) << "the wood is taken";
  EXPECT_EQ(Count(kStone), 0);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(BoxAndBuildTest, BothWorkshopsAreRaisedWithTheirMaterialsAndTheRightTool) {
  EnterHome();
  Give(kWood, 12);
  Give(kStone, 20);
  Give(kStone, 6);
  Give(kRope, 4);
  Give(kPlank, 6);
  Give(kOre, 4);
  Give(kStoneAxe, 1);
  Give(kStonePickaxe, 1);
  BuildAt(kItemWorkshop, "build_item_workshop");
  EXPECT_EQ(Count(kWood), 0);
  EXPECT_EQ(Count(kStone), 20);
  EXPECT_EQ(Count(kRope), 0);
  // On from the item workshop: the forge's icon walks the player over.
  BuildAt(kIronWorkshop, "build_iron_workshop");
  EXPECT_EQ(Count(kStone), 0);
  EXPECT_EQ(Count(kPlank), 0);
  EXPECT_EQ(Count(kOre), 0);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

// A tap on a building's icon walks the player straight to where it is used: nothing of the camp may stand across
// those walks, from the start or from any other building.
TEST_F(BoxAndBuildTest, EveryWalkBetweenTheCampsBuildingsGetsThere) {
  EnterHome();
  auto standOf = [&](int id) {
    BuildingItemObj* building = Building(id);
    EXPECT_NE(building, nullptr) << id;
    if (!building) return engine::Vec3(0.0f);
    return building->PlayerPos ? building->PlayerPos->Position() : building->Position();
  };
  const int buildings[] = {kItemWorkshop, kIronWorkshop, kMailbox, kStorehouse};
  std::vector<std::pair<std::string, engine::Vec3>> starts = {{"the start", Player()->Position()}};
  for (int id : buildings) starts.emplace_back(std::to_string(id), standOf(id));
  for (const auto& [from, start] : starts)
    for (int to : buildings) {
      engine::Vec3 goal = standOf(to);
      if (glm::length(goal - start) < 1.0f) continue;
      Player()->GetObject().GetComponent<engine::Rigidbody>()->Teleport(start + engine::Vec3(0, 0.3f, 0),
                                                                        Player()->GetObject().Rotation());
      Steps(20);
      bool arrived = false;
      Player()->MoveTo(goal, 0.1f, [&] { arrived = true; });
      for (int frame = 0; frame < kWalk && !arrived; ++frame) Steps(1);
      EXPECT_TRUE(arrived) << "from " << from << " to " << to << ", stuck at " << Player()->Position().x << ", "
                           << Player()->Position().z;
      Player()->StopMove();
    }
}

// Every window of this page on every screen shape: wholly on screen, and a picture of each to look at.
class BoxAndBuildShotsTest : public BoxAndBuildTest, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(BoxAndBuildShotsTest, EachWindowLiesOnTheScreen) {
  const ScreenShape& screen = GetParam();
  EnterHome(screen.width, screen.height);
  Give(kWood, 14);
  Give(kStone, 3);
  Give(kStoneAxe, 1);
  UIManager* manager = UIManager::Instance();
  auto check = [&](const UIPathData& entry, const std::string& root, const std::string& name) {
    Steps(3);
    EXPECT_GT(ExpectOnScreen(screen, "UIRoot/" + root), 10) << name;
    Shot(name + "_" + screen.name);
    manager->CloseUI(entry);
    Steps(1);
  };

  auto* rucksack = dynamic_cast<BoxObj*>(Building(kRucksack));
  ASSERT_NE(rucksack, nullptr);
  auto box = rucksack->BoxContainer();
  manager->ShowUI(UIInfo::BoxRoot, [box](bool, const std::any&) { BoxRootLogic::Instance()->Reset(box, -1); });
  check(UIInfo::BoxRoot, "MenuUIRoot/BoxRoot", "box");

  manager->ShowUI(UIInfo::StoreHouseRoot, [](bool, const std::any&) { StoreHouseRootLogic::Instance()->Reset(0); });
  check(UIInfo::StoreHouseRoot, "MenuUIRoot/StoreHouseRoot", "storehouse");

  BuildingItemObj* workshop = Building(kItemWorkshop);
  ASSERT_NE(workshop, nullptr);
  manager->ShowUI(UIInfo::BuildingRoot, [workshop](bool, const std::any&) {
    BuildingRootLogic::Instance()->Reset(workshop->CurData(), workshop);
  });
  check(UIInfo::BuildingRoot, "MenuPopUIRoot/BuildingRoot", "build");

  Data().ProduceItem(DataManager::GetItemDataById(kPlank), 2, BUILDING_TYPE::ITEM_HOUSE);
  manager->ShowUI(UIInfo::ProduceRoot,
                  [workshop](bool, const std::any&) { ProduceRootLogic::Instance()->Reset(workshop->CurData()); });
  check(UIInfo::ProduceRoot, "MenuUIRoot/ProduceRoot", "produce");
  EXPECT_EQ(State()["errors"].get<int>(), 0) << screen.name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreenShape, BoxAndBuildShotsTest, ::testing::ValuesIn(kScreenShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace play
