// The resource maps as a player meets them: each of the five landscapes, and each landmark that the ruined ground
// serves, loads closed on every side, with its exit by the start, its loot and its monsters, within the drawing
// budget; every place loads cleanly by day and by night; the exit refuses the player early and lets
// them out in the last 45 seconds; the map throws a player out when the time is up, at a fifth of their health;
// and the snowfield freezes a player who then warms up at a fire made by hand.

#include "engine/navigation/Navigation.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/widget/Label.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/core/util/TimeTools.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"
#include "game/ui_inventory/PlayerInfoRootLogic.h"
#include "game/ui_inventory/WorkShopItemObj.h"
#include "game/world/LoadingSceneCtl.h"
#include "game/world/TeleportController.h"
#include "game/world/TimeLimitSceneManager.h"
#include "tests/play/PlayFixture.h"

#include <cmath>
#include <string>

namespace play {
namespace {

constexpr int kToAMap = 60 * 20;  // frames a change of map may take, the loading overlays included
constexpr int kSettle = 90;       // frames for the body, the camera and the HUD to settle
constexpr int kFps = 60;
constexpr int kGroundLayer = 9;
constexpr float kRayTop = 100.0f;  // metres
constexpr const char* kStick = "JoyStickRoot/Ring";
constexpr const char* kBoxText = "MessageBoxUIRoot/Frame/Text";
constexpr const char* kBoxTitle = "MessageBoxUIRoot/Frame/TitleBar/Title";
constexpr const char* kBoxYes = "MessageBoxUIRoot/Frame/Buttons/Yes";
constexpr const char* kHand = "PackWorkShopRoot";
constexpr const char* kHandProduce = "PackWorkShopRoot/Frame/Page/Available/Produce";
constexpr int kWood = 200001, kFlint = 200005, kCampfire = 999001;
constexpr float kExitX = -5.0f, kExitZ = -45.0f;       // every resource map's way out, beside the start
constexpr float kBoardHeight = 2.05f;                  // metres: the exit sign's arrow board above its foot
constexpr float kBoardTip = -1.2f, kBoardTail = 0.3f;  // metres along the sign: the board's two ends

class ResourceMapTest : public PlayFixture {
 protected:
  /// A returning player's game taken from the first home map onto a resource map by the game's own change of map.
  /// dayTimeBefore, when given, is the run's day-time just before the entry advances it.
  /// loadingShot, when given, names a picture of the loading screen on the way in.
  void EnterPlace(int mapId, int dayTimeBefore = -1, int width = 1280, int height = 720,
                  const std::string& loadingShot = {}) {
    ASSERT_NO_FATAL_FAILURE(EnterHomeReturning(width, height));
    ASSERT_TRUE(Until([&] { return Touchable(kStick); }, kToAMap, "the home map's stick"));
    if (dayTimeBefore >= 0) {
      // As a run that has made that many entries: each entry's day-time comes from its count.
      GameManager::Instance()->CurGameProcess = dayTimeBefore;
      GameManager::Instance()->CurDayTime = dayTimeBefore;
    }
    GameManager::Instance()->LoadScene(mapId, WEATHER_TYPE::SUN, false);
    if (!loadingShot.empty() &&
        Until([&] { return !FindWidget("ChangeSceneLoadingRoot/Picture").is_null(); }, kToAMap, "the loading screen"))
      Shot(loadingShot);
    ASSERT_TRUE(Until([&] { return OnMap(mapId) && Player(); }, kToAMap, "the resource map"));
    ASSERT_TRUE(Until([&] { return FindWidget("ChangeSceneLoadingRoot").is_null() && Touchable(kStick); }, kToAMap,
                      "the overlay to close"));
    Steps(kSettle);
  }

  TimeLimitSceneManager& Map() {
    return *std::dynamic_pointer_cast<TimeLimitSceneManager>(GameManager::Instance()->CurSceneManager());
  }
  engine::Vec3 Where() { return Player()->GetObject().Position(); }
  int Health() { return Data().GetAttributeGameData()->CurHp(); }

  /// The camera's forward and right, flat on the ground.
  std::pair<engine::Vec3, engine::Vec3> CameraAxes() {
    engine::Object& camera = engine::Camera::Main()->GetObject();
    engine::Vec3 forward = camera.Forward(), right = camera.Right();
    forward.y = right.y = 0.0f;
    return {engine::Normalize(forward), engine::Normalize(right)};
  }

  /// Walks the player by the stick until within `within` metres of (x, z) or until a box stops the game; false when
  /// neither happens.
  bool WalkTo(float x, float z, float within) {
    auto rect = FindWidget(kStick)["rect"];
    float reach = rect[2].get<float>() / 2;
    float cx = rect[0].get<float>() + reach, cy = rect[1].get<float>() + rect[3].get<float>() / 2;
    PressAt(cx, cy);
    bool arrived = false;
    for (int i = 0; i < kFps * 20 && !arrived; i += 5) {
      engine::Vec3 to{x - Where().x, 0.0f, z - Where().z};
      if (std::hypot(to.x, to.z) < within || Touchable(kBoxYes)) {
        arrived = true;
        break;
      }
      auto [forward, right] = CameraAxes();
      engine::Vec3 d = engine::Normalize(to);
      MoveTo(cx + glm::dot(d, right) * reach, cy - glm::dot(d, forward) * reach);
      Steps(4);
    }
    Release();
    Steps(10);
    if (!arrived) {
      Shot("walk_failed");
      std::cout << "WALK stuck at " << Where().x << " " << Where().z << " " << Ui().dump().substr(0, 3000) << std::endl;
    }
    return arrived;
  }

  /// Waits for a message box whose text is that of a text id; false when none comes.
  bool BoxSays(int textId, int frames) {
    std::string text = DataManager::GetTextById(textId);
    return Until(
        [&] {
          auto label = FindWidget(kBoxText);
          return !label.is_null() && label["text"].get<std::string>() == text && Touchable(kBoxYes);
        },
        frames, "the box with text " + std::to_string(textId));
  }

  /// Steps until the map has `left` seconds left, running the game's own countdown.
  void UntilLeft(int left) {
    int most = (Map().RemainTime - left + 2) * (kFps + 2);
    for (int i = 0; i < most && Map().RemainTime > left; i += 10) Steps(std::min(10, most - i));
  }

  /// Expects the exit sign's arrow board, seen from where the player arrives, to stand on the screen clear of every
  /// window of the HUD, where a new player sees it before the time runs out: its tip, its middle and its tail.
  void ExpectExitInTheOpen(int width, int height, const std::string& what) {
    engine::Object* exit = engine::World::Current().FindObject("MapExit");
    ASSERT_NE(exit, nullptr) << what;
    engine::Object* sign = exit->Find("Sign");
    ASSERT_NE(sign, nullptr) << what;
    const nlohmann::json ui = Ui();
    for (float along : {kBoardTip, (kBoardTip + kBoardTail) / 2, kBoardTail}) {
      engine::Vec3 board =
          engine::Camera::Main()->WorldToViewportPoint(sign->TransformPoint({along, kBoardHeight, 0.0f}));
      float x = board.x * static_cast<float>(width), y = (1.0f - board.y) * static_cast<float>(height);
      ASSERT_GT(board.z, 0.0f) << what << ": the sign is behind the camera";
      EXPECT_TRUE(x > 0 && x < static_cast<float>(width) && y > 0 && y < static_cast<float>(height))
          << what << ": the sign is off the screen at " << x << ", " << y;
      for (const auto& widget : ui["widgets"]) {
        std::string path = widget["path"].get<std::string>();
        const auto& r = widget["rect"];
        float left = r[0].get<float>(), top = r[1].get<float>(), w = r[2].get<float>(), h = r[3].get<float>();
        // The touch area behind the whole HUD and the player's remark over his head do not count.
        if (!path.starts_with("UIRoot/") || path.find("PlayerDialog") != std::string::npos ||
            w * h > 0.25f * static_cast<float>(width * height))
          continue;
        EXPECT_FALSE(x >= left && x <= left + w && y >= top && y <= top + h)
            << what << ": the sign's board at " << along << " m stands behind " << path;
      }
    }
  }

  bool ExitGlows() {
    TeleportController* exits = TeleportController::Instance();
    return exits && !exits->TeleportEffect.empty() && exits->TeleportEffect[0]->ActiveInHierarchy();
  }
};

// ------------------------------------------------------------------ the five landscapes

struct Landscape {
  int mapId;
  const char* name;
  int fixedBox;  // the box the map's table stands at one of the four box points
  float landmarkX, landmarkZ;
};

void PrintTo(const Landscape& land, std::ostream* os) { *os << land.name; }

class ResourceLandscapeTest : public ResourceMapTest, public ::testing::WithParamInterface<Landscape> {};

TEST_P(ResourceLandscapeTest, LoadsClosedOnEverySideWithItsExitLootAndMonstersWithinTheDrawingBudget) {
  const Landscape& land = GetParam();
  // By day, for a picture in daylight.
  ASSERT_NO_FATAL_FAILURE(EnterPlace(land.mapId, 2, 1280, 720, std::string("loading_") + land.name));
  auto row = DataManager::GetMapDataById(land.mapId);
  ASSERT_TRUE(row);
  EXPECT_NE(row->SceneName.find(land.name), std::string::npos);

  // The player stands on the ground at the start, and the exit is dark until the last 45 seconds.
  engine::Vec3 at = Where();
  EXPECT_NEAR(at.x, 0.0f, 1.0f);
  EXPECT_NEAR(at.z, -48.0f, 1.0f);
  EXPECT_TRUE(Player()->IsInGrounded());
  EXPECT_FALSE(ExitGlows());
  ExpectExitInTheOpen(1280, 720, land.name);
  int stay = GameManager::Instance()->IsNight() ? GameDefine::GameSceneMaxDayTime : GameDefine::GameSceneMaxNightTime;
  EXPECT_LE(Map().RemainTime, stay);
  EXPECT_GT(Map().RemainTime, stay - 10) << "the countdown started with the map";

  // Cliffs close every side: the ground past the walkable square stands well above the start.
  for (auto [x, z] : {std::pair{0.0f, 64.0f}, {0.0f, -64.0f}, {64.0f, 0.0f}, {-64.0f, 0.0f}, {62.0f, 62.0f}}) {
    engine::RaycastHit hit;
    ASSERT_TRUE(
        engine::PhysicsWorld::Current()->Raycast({x, kRayTop, z}, {0, -1, 0}, 2 * kRayTop, 1u << kGroundLayer, hit))
        << land.name << ": no ground at " << x << ", " << z;
    EXPECT_GT(hit.point.y, at.y + 5.0f) << land.name << ": the rim at " << x << ", " << z << " is too low";
  }

  // The random blocks grew their resources and the fixed box stands; the monster blocks' NPCs came.
  auto state = State();
  int resources = 0;
  bool box = false;
  for (const auto& object : state["objects"]) {
    int id = object["id"].get<int>();
    if (id < 2000) ++resources;
    if (id == land.fixedBox) box = true;
  }
  EXPECT_GE(resources, 12) << land.name;
  EXPECT_TRUE(box) << land.name << " has no box " << land.fixedBox;
  EXPECT_TRUE(Until([&] { return !Npcs().empty(); }, kFps * 5, "the map's monsters")) << land.name;
  for (NPCCtl* npc : Npcs()) {
    engine::Vec3 p = npc->GetObject().Position();
    EXPECT_GT(std::hypot(p.x - at.x, p.z - at.z), 15.0f) << land.name << ": a monster waits at the start";
  }

  // The monsters have ground to walk: the map's navigation covers the start, and they set off on their rounds.
  engine::Navigation* navigation = engine::Navigation::Current();
  ASSERT_NE(navigation, nullptr);
  EXPECT_TRUE(navigation->HasMesh()) << land.name;
  engine::Vec3 onMesh;
  EXPECT_TRUE(navigation->SamplePosition(at, onMesh, 1.0f)) << land.name << ": the start is off the walkable ground";
  std::vector<std::pair<NPCCtl*, engine::Vec3>> before;
  for (NPCCtl* npc : Npcs()) before.emplace_back(npc, npc->GetObject().Position());
  auto anyMoved = [&] {
    for (auto& [npc, from] : before)
      if (glm::distance(npc->GetObject().Position(), from) > 1.0f) return true;
    return false;
  };
  EXPECT_TRUE(Until(anyMoved, kFps * 20, "a monster on its rounds")) << land.name;

  auto drawn = Shot(std::string("map_") + land.name);
  EXPECT_LE(drawn["triangles"].get<int>(), 40000) << land.name;
  EXPECT_LE(drawn["drawCalls"].get<int>(), 200) << land.name;
  EXPECT_GT(ExpectOnScreen(kScreenShapes[1], "UIRoot/"), 0);

  // Up the way in towards the landmark, which stands in view.
  WalkTo(land.landmarkX, land.landmarkZ - 16.0f, 2.0f);
  Steps(kSettle);
  drawn = Shot(std::string("map_") + land.name + "_landmark");
  EXPECT_LE(drawn["triangles"].get<int>(), 40000) << land.name;
  EXPECT_LE(drawn["drawCalls"].get<int>(), 200) << land.name;
  EXPECT_EQ(State()["errors"].get<int>(), 0) << land.name;
}

TEST_P(ResourceLandscapeTest, KeepsItsBoxPointsStartAndExitLevelAndClearOfScenery) {
  const Landscape& land = GetParam();
  Launch();
  engine::World& world = mGame->GetEngine().GetWorld();
  world.LoadScene(std::string("map_") + land.name);
  Steps(2);
  ASSERT_EQ(world.ActiveScene().Name(), std::string("map_") + land.name);
  // Nothing the scene stands (trees, rocks, walls, the landmark) is over these points, and the ground is level, so a
  // fixed box lands on the ground and the player starts on it.
  constexpr uint32_t kScenery = engine::PhysicsWorld::kAllLayers & ~(1u << 13);  // not the scatter surface
  for (auto [x, z] : {std::pair{-30.0f, 20.0f},
                      {25.0f, 32.0f},
                      {38.0f, -15.0f},
                      {-42.0f, -25.0f},
                      {0.0f, -48.0f},
                      {kExitX, kExitZ}}) {
    engine::RaycastHit top, ground;
    ASSERT_TRUE(engine::PhysicsWorld::Current()->Raycast({x, kRayTop, z}, {0, -1, 0}, 2 * kRayTop, kScenery, top));
    ASSERT_TRUE(
        engine::PhysicsWorld::Current()->Raycast({x, kRayTop, z}, {0, -1, 0}, 2 * kRayTop, 1u << kGroundLayer, ground));
    EXPECT_LT(top.point.y - ground.point.y, 0.01f) << land.name << ": something stands over " << x << ", " << z;
    EXPECT_GT(ground.normal.y, 0.95f) << land.name << ": the ground at " << x << ", " << z << " is not level";
  }
  EXPECT_EQ(State()["errors"].get<int>(), 0) << land.name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryLandscape, ResourceLandscapeTest,
    ::testing::Values(Landscape{10091, "forest", 3002, 6, 16}, Landscape{10031, "quarry", 3003, -8, 18},
                      Landscape{10081, "snowfield", 3005, 10, 28}, Landscape{10041, "lakeshore", 3006, -11, 22},
                      Landscape{10051, "ruins", 3003, -8, 4}, Landscape{10071, "ruins_truck", 3008, -8, 4},
                      Landscape{10111, "ruins_station", 3004, -8, 4},
                      Landscape{10141, "ruins_quarantine", 3004, -8, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Every place of the world map, by day and by night, from one map to the next by the game's own change of map: each
// loads with no error logged, the player standing at the start, the exit dark and the stay counting down, and the
// place's own things standing on the ground rather than over it or sunk into it.
TEST_F(ResourceMapTest, EveryResourceMapLoadsCleanlyWithItsThingsOnTheGround) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  ASSERT_TRUE(Until([&] { return Touchable(kStick); }, kToAMap, "the home map's stick"));
  int entered = 0;
  for (int mapId : DataManager::GetMapDataIdList()) {
    auto row = DataManager::GetMapDataById(mapId);
    if (!row || row->MapTypeE() != MAP_TYPE::SIMPLE_RESOURCE_MAP) continue;
    GameManager::Instance()->LoadScene(mapId, WEATHER_TYPE::SUN, false);
    ASSERT_TRUE(Until(
        [&] { return OnMap(mapId) && Player() && FindWidget("ChangeSceneLoadingRoot").is_null() && Touchable(kStick); },
        kToAMap, row->Name));
    PlayerInfoRootLogic* status = PlayerInfoRootLogic::Instance();
    ASSERT_TRUE(status && status->TimeLabel) << row->Name;
    EXPECT_EQ(status->TimeLabel->Text(), "TIME LEFT: " + TimeTools::GetMinSecStr(Map().RemainTime))
        << row->Name << ": the stay's length shows from the first frame";
    Steps(kSettle);
    EXPECT_EQ(State()["errors"].get<int>(), 0) << row->Name;
    EXPECT_TRUE(Player()->IsInGrounded()) << row->Name;
    EXPECT_LT(std::hypot(Where().x, Where().z + 48.0f), 1.0f) << row->Name;
    EXPECT_FALSE(ExitGlows()) << row->Name;
    EXPECT_GT(Map().RemainTime, GameDefine::GameSceneMaxNightTime - 10) << row->Name;
    const auto state = State();  // kept whole: a range over a part of a temporary would outlive it
    for (const auto& object : state["objects"]) {
      auto pos = object["pos"];
      float x = pos[0].get<float>(), y = pos[1].get<float>(), z = pos[2].get<float>();
      engine::RaycastHit ground;
      ASSERT_TRUE(engine::PhysicsWorld::Current()->Raycast({x, kRayTop, z}, {0, -1, 0}, 2 * kRayTop, 1u << kGroundLayer,
                                                           ground))
          << row->Name << ": no ground under " << object["id"];
      EXPECT_NEAR(y, ground.point.y, 0.6f) << row->Name << ": " << object["id"] << " at " << x << ", " << z;
    }
    ++entered;
  }
  EXPECT_GE(entered, 30);
}

// ------------------------------------------------------------------ the way out

TEST_F(ResourceMapTest, TheExitRefusesAnEarlyPlayerAndLetsThemOutInTheLast45Seconds) {
  ASSERT_NO_FATAL_FAILURE(EnterPlace(10091));
  int health = Health();
  ASSERT_TRUE(WalkTo(kExitX, kExitZ, 0.8f)) << "the walk to the exit";
  ASSERT_TRUE(BoxSays(TimeLimitSceneManager::kEarlyLeaveText, kFps));
  EXPECT_EQ(FindWidget(kBoxTitle)["text"].get<std::string>(), "Leave Here");
  Tap(kBoxYes);
  Steps(kFps * 2);
  EXPECT_TRUE(OnMap(10091)) << "the player stays";

  // Off the exit to wait; the warning comes with 45 seconds left and the exit lights up.
  ASSERT_TRUE(WalkTo(kExitX + 6.0f, kExitZ, 1.0f));
  UntilLeft(GameDefine::SafeLeaveSceneTime);
  ASSERT_TRUE(BoxSays(TimeLimitSceneManager::kLeaveTipsText, kFps));
  EXPECT_EQ(FindWidget(kBoxTitle)["text"].get<std::string>(), "Time To Leave");
  EXPECT_TRUE(ExitGlows());
  Tap(kBoxYes);

  ASSERT_TRUE(WalkTo(kExitX + 3.5f, kExitZ, 0.5f));
  Steps(kSettle);
  Shot("map_exit_glows");
  ASSERT_TRUE(WalkTo(kExitX, kExitZ, 0.8f));
  ASSERT_TRUE(BoxSays(TimeLimitSceneManager::kConfirmLeaveText, kFps));
  Tap(kBoxYes);
  EXPECT_TRUE(Until([&] { return LoadingSceneCtl::NextSceneId == GameDefine::ChooseMapScene; }, kToAMap,
                    "the way to the world map"));
  EXPECT_EQ(Health(), health) << "leaving in time costs nothing";
}

TEST_F(ResourceMapTest, APlayerStillThereWhenTheTimeIsUpIsThrownOutAtAFifthOfTheirHealth) {
  ASSERT_NO_FATAL_FAILURE(EnterPlace(10031));
  UntilLeft(GameDefine::SafeLeaveSceneTime);
  ASSERT_TRUE(BoxSays(TimeLimitSceneManager::kLeaveTipsText, kFps));
  Tap(kBoxYes);
  UntilLeft(0);
  ASSERT_TRUE(BoxSays(TimeLimitSceneManager::kForcedLeaveText, kFps));
  EXPECT_EQ(FindWidget(kBoxTitle)["text"].get<std::string>(), "Escape");
  EXPECT_NE(FindWidget("TimeLeft/Label")["text"].get<std::string>().find("00:00"), std::string::npos);
  Shot("map_time_is_up");
  Steps(kFps * 3);
  EXPECT_EQ(Map().RemainTime, 0) << "the countdown stops at 0";
  int health = Health();
  Tap(kBoxYes);
  EXPECT_TRUE(Until([&] { return LoadingSceneCtl::NextSceneId == GameDefine::ChooseMapScene; }, kToAMap,
                    "the way to the world map"));
  EXPECT_EQ(Health(), health - health / 5);
}

// ------------------------------------------------------------------ the cold

TEST_F(ResourceMapTest, TheSnowfieldFreezesAPlayerWhoWarmsUpAtAFireMadeByHand) {
  ASSERT_NO_FATAL_FAILURE(EnterPlace(10081, 2));  // entered by day: 210 s
  ASSERT_GT(Map().RemainTime, GameDefine::GameSceneMaxNightTime);
  // The jacket holds the cold off for most of the stay; the 45-second warning comes about then too.
  ASSERT_TRUE(Until([&] { return Data().IsCold(); }, kFps * 200, "the cold to get through the jacket"));
  EXPECT_TRUE(Until([&] { return !FindWidget("BloodRoot/Cold").is_null(); }, kFps, "the frost on the screen"));
  if (Touchable(kBoxYes)) Tap(kBoxYes);
  Shot("map_snowfield_cold");

  for (auto [id, count] : {std::pair{kWood, 3}, {kFlint, 1}}) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::INVALID);
    stack.SetItemId(id);
    stack.SetStackNum(count);
    ASSERT_TRUE(Data().BackPackContainer()->AddItem(stack)) << id;
  }
  Tap("PlayerCtlRoot/WorkShopBtn");
  ASSERT_TRUE(Until([&] { return PackWorkShopRootLogic::IsActive() && Touchable(std::string(kHand) + "/Frame/Close"); },
                    kSettle, "the hand workshop"));
  Steps(10);
  std::string line;
  for (auto& recipe : PackWorkShopRootLogic::Instance()->ItemObjList)
    if (recipe && recipe->GetObject().ActiveSelf() && recipe->RecipeId() == kCampfire)
      line = std::string(kHand) + "/Frame/Recipes/View/Content/" + recipe->GetObject().Name() + "/Background";
  ASSERT_FALSE(line.empty()) << "no campfire recipe";
  ASSERT_TRUE(Touchable(line));
  Tap(line);
  Steps(2);
  Tap(kHandProduce);
  ASSERT_TRUE(Until([&] { return Data().IsNearFire(); }, kFps * 8, "the fire"));
  if (Touchable(std::string(kHand) + "/Frame/Close")) Tap(std::string(kHand) + "/Frame/Close");
  EXPECT_TRUE(Until([&] { return !Data().IsCold(); }, kFps * 20, "the fire to warm the player"));
  EXPECT_TRUE(Until([&] { return FindWidget("BloodRoot/Cold").is_null(); }, kFps * 3, "the frost to go"));
  Shot("map_snowfield_fire");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

// ------------------------------------------------------------------ the ruined camp's walls

TEST_F(ResourceMapTest, TheRuinedCampsOldWallIsClimbedWithTheJumpButton) {
  ASSERT_NO_FATAL_FAILURE(EnterPlace(10051, 2));
  engine::World& world = mGame->GetEngine().GetWorld();
  engine::Object* wall = world.FindObject("RuinWall");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->Layer(), 12) << "the walls are on the climbing layer";
  engine::Vec3 centre = wall->Position();
  engine::Vec3 out = wall->Forward();  // a long face looks this way
  constexpr float kHalfDepth = 0.35f;  // metres from the wall's middle to its face
  constexpr float kStandOff = 3.0f;    // metres from the face where the scenario starts
  engine::Vec3 spot = centre + out * (kHalfDepth + kStandOff);
  engine::RaycastHit ground;
  ASSERT_TRUE(engine::PhysicsWorld::Current()->Raycast({spot.x, kRayTop, spot.z}, {0, -1, 0}, 2 * kRayTop,
                                                       1u << kGroundLayer, ground));
  spot.y = ground.point.y + 0.05f;
  auto* body = Player()->GetObject().GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  body->Teleport(spot, engine::LookRotation(-out, engine::axis::Up));
  Steps(kSettle);

  ASSERT_TRUE(WalkTo(centre.x + out.x * (kHalfDepth + 0.9f), centre.z + out.z * (kHalfDepth + 0.9f), 0.4f));
  auto rect = FindWidget(kStick)["rect"];
  float cx = rect[0].get<float>() + rect[2].get<float>() / 2, cy = rect[1].get<float>() + rect[3].get<float>() / 2;
  PressAt(cx, cy);
  auto [forward, right] = CameraAxes();
  MoveTo(cx - glm::dot(out, right) * rect[2].get<float>() / 2, cy + glm::dot(out, forward) * rect[2].get<float>() / 2);
  Steps(6);
  Tap("JumpBtn", 1);
  Release();
  EXPECT_TRUE(Until([&] { return Where().y > ground.point.y + 1.0f; }, 120, "the climb up the wall"));
  Shot("map_ruins_climb");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

// ------------------------------------------------------------------ the screen shapes

class ResourceMapShapeTest : public ResourceMapTest, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(ResourceMapShapeTest, TheTimeLeftAndTheLeaveBoxesFitEveryScreenShape) {
  const ScreenShape& screen = GetParam();
  ASSERT_NO_FATAL_FAILURE(EnterPlace(10091, 2, screen.width, screen.height));
  ASSERT_FALSE(FindWidget("TimeLeft/Label").is_null()) << screen.name;
  EXPECT_GT(ExpectOnScreen(screen, "UIRoot/"), 0);
  ExpectExitInTheOpen(screen.width, screen.height, screen.name);
  Shot(std::string("map_forest_") + screen.name);
  UntilLeft(GameDefine::SafeLeaveSceneTime);
  ASSERT_TRUE(BoxSays(TimeLimitSceneManager::kLeaveTipsText, kFps));
  EXPECT_GT(ExpectOnScreen(screen, "UIRoot/"), 0);
  Shot(std::string("map_time_to_leave_") + screen.name);
  EXPECT_EQ(State()["errors"].get<int>(), 0) << screen.name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreenShape, ResourceMapShapeTest, ::testing::ValuesIn(kScreenShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play
