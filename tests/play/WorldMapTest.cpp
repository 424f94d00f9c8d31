// The world map, played by touch: reached from the title menu's CONTINUE, panned and pinched, a place chosen and
// walked to, the walk switched to a run, a trip finished by the wall clock across a restart, the fog opened by a
// new place, places entered by day and by night, the item and time locks opened, a bonus place visited, and a place
// whose map must be downloaded first checked.

#include "engine/net/Fetch.h"
#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/widget/TextureWidget.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/player/SmoothFollow.h"
#include "game/core/GameManager.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/core/util/TimeTools.h"
#include "game/services/EasyDownloadFireManager.h"
#include "game/state/ChooseMapGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerLocationData.h"
#include "game/ui/ChooseMapBottomRootLogic.h"
#include "game/ui/ChooseMapScreenBtn.h"
#include "game/ui/MapInfoRootLogic.h"
#include "game/ui/TutorialManager.h"
#include "game/world/ChooseMapCamMoveCtl.h"
#include "game/world/ChooseMapSceneManager.h"
#include "game/world/MapFogEffects.h"
#include "game/world/MapItemObj.h"
#include "game/world/PlayerChooseMapObj.h"
#include "tests/play/PlayFixture.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace play {
namespace {

constexpr int kTitle = 998;
constexpr int kWorldMap = 999;
constexpr int kToAMap = 60 * 20;
constexpr int kSettle = 30;

/// A trip's record: standing on (or going from) cur to target, started at start; no travel events are drawn.
std::string LocationRecord(int cur, int target, int64_t start, bool run, int lastEnter) {
  return std::to_string(cur) + "_" + std::to_string(target) + "_" + std::to_string(start) + "_" + (run ? "1" : "0") +
         "_" + std::to_string(lastEnter) + "_0_99_0";
}

class WorldMapTest : public PlayFixture {
 protected:
  /// A player who has played a run before: the title offers CONTINUE, which leads onto the world map.
  void WriteRunUnderWay(const std::function<void(engine::Prefs&)>& more = nullptr) {
    ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
    engine::Prefs prefs(mHome.string());
    prefs.SetInt("GameProcessID", 1);
    // At home, with this run's travel events already drawn: the scenarios meet events only where they ask for them.
    prefs.SetString("Location", LocationRecord(1, 1, 0, false, 1));
    if (more) more(prefs);
    ASSERT_TRUE(prefs.Commit());
  }

  void EnterWorldMap(int width = 1280, int height = 720) {
    Launch(width, height);
    Steps(1);
    mProcessStart = TimeTools::GetCurSystemTimeTicks();
    ASSERT_TRUE(Until([&] { return OnMap(kTitle) && Touchable("Main"); }, kToAMap, "the title menu"))
        << State().dump().substr(0, 300);
    Tap("Main");
    ASSERT_TRUE(
        Until([&] { return OnMap(kWorldMap) && Touchable("ChooseMapBaseRoot/Energy"); }, kToAMap, "the world map"))
        << State().dump().substr(0, 400);
    Steps(kSettle * 3);
  }

  /// Starts the game again on the same folder with its wall clock moved on: a game closed and opened later.
  void LaunchLater(int64_t awaySeconds) {
    // The new start's clock begins where this one was at its close, and then the time away.
    mClockOffset += TimeTools::GetCurSystemTimeTicks() - mProcessStart + awaySeconds;
    time_t at = static_cast<time_t>(kStartClock + mClockOffset);
    std::tm parts{};
    gmtime_r(&at, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    mGame.reset();
    Playtest::Options options;
    options.home = mHome.string();
    options.clock = text;
    options.content = std::string(FOGBOUND_CONTENT_DIR);
    mGame = std::make_unique<Playtest>(options);
    std::string message;
    ASSERT_TRUE(mGame->Start(message)) << message;
    Steps(1);
    mProcessStart = TimeTools::GetCurSystemTimeTicks();
  }

  /// Further on in a run: standing at the quarry on the day Whiteout Pass opens, the ranger station's gate next door.
  void WriteExploredRun() {
    WriteRunUnderWay([](engine::Prefs& prefs) {
      prefs.SetInt("GameDayTime", 10);
      prefs.SetString("ArrivedMapId", "1;9;6;10;8");
      prefs.SetString("Location", LocationRecord(10, 10, 0, false, 10));
    });
  }

  ChooseMapSceneManager* Manager() { return ChooseMapSceneManager::Current(); }

  static constexpr int64_t kStartClock = 1767268800;  // 2026-01-01T12:00:00, where every start's clock begins
  static constexpr int64_t kStartTicks = kStartClock + 62135596800;  // the same moment in the game's seconds
  int64_t mClockOffset = 0;
  int64_t mProcessStart = 0;  // the wall clock when this start began

  PlayerLocationData& Location() { return Data().LocationData(); }

  /// A scene the resource maps' work may not have shipped yet.
  static bool SceneShipped(const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(FOGBOUND_CONTENT_DIR) / "Scenes" / (name + ".json"));
  }

  /// Stays on a place until its time is up and takes the escape it offers, answering each box on the way, and
  /// comes back onto the world map.
  void StayUntilThrownOut() {
    const std::string yes = "MessageBoxUIRoot/Frame/Buttons/Yes";
    // A box pauses the game, so looking for one only now and then loses none of the place's time.
    for (int frames = 0; frames < 60 * 240 && !OnMap(kWorldMap); frames += 30) {
      if (Touchable(yes))
        Tap(yes);
      else
        Steps(30);
    }
    ASSERT_TRUE(Until([&] { return OnMap(kWorldMap) && Touchable("ChooseMapBaseRoot/Energy"); }, kToAMap,
                      "the world map again"));
  }

  /// Taps the place's enter button and expects the map to change to mapId (back to the world map while that map's
  /// scene is not shipped).
  void EnterAndExpect(int placeId, int mapId, const std::string& scene) {
    std::string enter = "ChooseMapScreenBtnRoot/Space/Btn" + std::to_string(placeId) + "/Enter";
    ASSERT_TRUE(Until([&] { return Touchable(enter); }, 240, "the enter button of place " + std::to_string(placeId)));
    Tap(enter);
    EXPECT_EQ(Location().LastEnterChooseMapId, placeId);
    if (SceneShipped(scene)) {
      EXPECT_TRUE(Until([&] { return OnMap(mapId) && Player(); }, kToAMap, "map " + std::to_string(mapId)));
    } else {
      EXPECT_TRUE(Until([&] { return !OnMap(kWorldMap); }, kToAMap, "the way out of the world map"));
      EXPECT_TRUE(Until([&] { return OnMap(kWorldMap) && Touchable("ChooseMapBaseRoot/Energy"); }, kToAMap,
                        "the world map again"));
    }
  }
};

TEST_F(WorldMapTest, ContinueLeadsOntoTheMapWithTheHomePlaceAndItsNeighbours) {
  ASSERT_NO_FATAL_FAILURE(WriteRunUnderWay());
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  ASSERT_NE(Manager(), nullptr);
  EXPECT_NE(Place(1), nullptr);
  EXPECT_NE(Place(9), nullptr);
  EXPECT_NE(Place(2), nullptr);
  EXPECT_EQ(State()["errors"], 0);
  Shot("worldmap_home_16x9");
}

TEST_F(WorldMapTest, WalkToAPlaceSwitchToRunningArriveAndEnterIt) {
  ASSERT_NO_FATAL_FAILURE(WriteRunUnderWay());
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  // The place's model is tapped: its information window offers the walk and the run.
  ASSERT_NO_FATAL_FAILURE(TapPlace(9));
  ASSERT_TRUE(
      Until([&] { return Touchable("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk"); }, 120, "the trip's offers"));
  Shot("worldmap_info_16x9");
  int rested = Data().Energy();
  Tap("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk");
  Steps(kSettle);
  ASSERT_TRUE(Location().IsMoving());
  EXPECT_EQ(Data().Energy(), rested) << "walking is free";
  EXPECT_EQ(Location().TargetChooseMapId(), 9);
  EXPECT_FALSE(Location().IsRun);
  // On the way the target offers the run, which costs energy and shortens what is left.
  ASSERT_TRUE(Until([&] { return Touchable("ChooseMapScreenBtnRoot/Space/Btn9/Run"); }, 180, "the run offer"));
  Shot("worldmap_walking_16x9");
  int energy = Data().Energy();
  int64_t walkLeft = Location().RemainTime();
  Tap("ChooseMapScreenBtnRoot/Space/Btn9/Run");
  Steps(kSettle);
  EXPECT_TRUE(Location().IsRun);
  EXPECT_LT(Data().Energy(), energy);
  EXPECT_LT(Location().RemainTime(), walkLeft);
  // Arrived, the place offers its way in.
  int64_t left = Location().RemainTime();
  ASSERT_TRUE(Until([&] { return Touchable("ChooseMapScreenBtnRoot/Space/Btn9/Enter"); },
                    60 * (static_cast<int>(left) + 3), "the enter button"));
  EXPECT_FALSE(Location().IsMoving());
  EXPECT_EQ(Location().CurChooseMapId(), 9);
  Steps(kSettle);
  Shot("worldmap_arrived_16x9");
  EnterAndExpect(9, 10091, "map_forest");
}

TEST_F(WorldMapTest, PanAndPinchTheMapWithinItsBounds) {
  ASSERT_NO_FATAL_FAILURE(WriteRunUnderWay());
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  ChooseMapCamMoveCtl* rig = ChooseMapCamMoveCtl::Instance();
  ASSERT_NE(rig, nullptr);
  engine::Vec3 start = rig->GetObject().Position();
  // A drag to the left moves the view east; the fling then dies away.
  Drag(900, 400, 500, 400, 10);
  Steps(60 * 3);
  engine::Vec3 moved = rig->GetObject().Position();
  EXPECT_GT(moved.x, start.x + 5.0f);
  Steps(30);
  EXPECT_FLOAT_EQ(rig->GetObject().Position().x, moved.x);
  // Dragging on and on never takes the view past the map's edge.
  for (int i = 0; i < 12; ++i) Drag(1100, 600, 200, 100, 6);
  Steps(60 * 3);
  EXPECT_LE(rig->GetObject().Position().x, rig->XMax);
  EXPECT_LE(rig->GetObject().Position().z, rig->YMax);
  Shot("worldmap_panned_16x9");
  // Two fingers spreading zoom in as far as the zoom goes; pinching together zooms back out.
  auto* follow = engine::Camera::Main()->GetObject().GetComponent<SmoothFollow>();
  ASSERT_NE(follow, nullptr);
  PressAt(600, 360, 0);
  PressAt(680, 360, 1);
  Steps(2);
  for (int i = 1; i <= 10; ++i) {
    MoveTo(600 - 30 * i, 360, 0);
    MoveTo(680 + 30 * i, 360, 1);
    Steps(1);
  }
  Release(0);
  Release(1);
  Steps(30);
  EXPECT_NEAR(follow->ViewScale(), ChooseMapBottomRootLogic::kMinScale, 0.01f);
  PressAt(300, 360, 0);
  PressAt(980, 360, 1);
  Steps(2);
  for (int i = 1; i <= 10; ++i) {
    MoveTo(300 + 30 * i, 360, 0);
    MoveTo(980 - 30 * i, 360, 1);
    Steps(1);
  }
  Release(0);
  Release(1);
  Steps(30);
  EXPECT_NEAR(follow->ViewScale(), ChooseMapBottomRootLogic::kMaxScale, 0.01f);
}

TEST_F(WorldMapTest, ATripGoesOnWhileTheGameIsClosedAndEndsByTheWallClock) {
  ASSERT_NO_FATAL_FAILURE(WriteRunUnderWay());
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  ASSERT_NO_FATAL_FAILURE(TapPlace(2));
  ASSERT_TRUE(Until([&] { return Touchable("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk"); }, 120, "the offers"));
  Tap("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk");
  Steps(60 * 2);
  ASSERT_TRUE(Location().IsMoving());
  int64_t left = Location().RemainTime();
  ASSERT_GT(left, 30);
  // Closed just after setting out and back a third of the trip later: the token stands a third of the way along its
  // route, and the camera has glided there.
  ASSERT_NO_FATAL_FAILURE(LaunchLater(left / 3));
  ASSERT_TRUE(Until([&] { return OnMap(kTitle) && Touchable("Main"); }, kToAMap, "the title menu"));
  Tap("Main");
  ASSERT_TRUE(Until([&] { return OnMap(kWorldMap) && Touchable("ChooseMapBaseRoot/Energy"); }, kToAMap, "the map"));
  Steps(kSettle);
  ASSERT_TRUE(Location().IsMoving());
  EXPECT_EQ(Location().TargetChooseMapId(), 2);
  float done = Location().GetMovePercent();
  EXPECT_GT(done, 0.25f);
  EXPECT_LT(done, 0.9f);
  PlayerChooseMapObj* token = PlayerChooseMapObj::Instance();
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(token->MovePosList().size(), 11u);
  engine::Vec3 forward;
  engine::Vec3 onRoute = token->GetPlayerPos(Location().GetMovePercent(), forward);
  engine::Vec3 at = token->PlayerObj->Position();
  EXPECT_LT(glm::distance(engine::Vec2(at.x, at.z), engine::Vec2(onRoute.x, onRoute.z)), 0.5f);
  engine::Vec3 rig = ChooseMapCamMoveCtl::Instance()->GetObject().Position();
  EXPECT_LT(glm::distance(engine::Vec2(rig.x, rig.z), engine::Vec2(at.x, at.z)), 2.0f)
      << "the camera is over the token";
  Shot("worldmap_resumed_16x9");
  // Closed again past the end: the trip is over on the next visit.
  left = Location().RemainTime();
  ASSERT_NO_FATAL_FAILURE(LaunchLater(left + 5));
  ASSERT_TRUE(Until([&] { return OnMap(kTitle) && Touchable("Main"); }, kToAMap, "the title menu"));
  Tap("Main");
  ASSERT_TRUE(Until([&] { return OnMap(kWorldMap) && Touchable("ChooseMapBaseRoot/Energy"); }, kToAMap, "the map"));
  EXPECT_TRUE(Until([&] { return !Location().IsMoving() && Location().CurChooseMapId() == 2; }, 60, "the arrival"));
  EXPECT_TRUE(Until([&] { return Touchable("ChooseMapScreenBtnRoot/Space/Btn2/Enter"); }, 120, "the enter button"));
}

TEST_F(WorldMapTest, EnteringAPlaceOpensTheFogOverTheNewPlacesItShows) {
  ASSERT_NO_FATAL_FAILURE(
      WriteRunUnderWay([](engine::Prefs& prefs) { prefs.SetString("Location", LocationRecord(9, 9, 0, false, 1)); }));
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  auto* fog = engine::Camera::Main()->GetObject().GetComponent<MapFogEffects>();
  ASSERT_NE(fog, nullptr);
  ASSERT_TRUE(fog->IsInit());
  engine::Vec3 quarry(-33.0f, 0.0f, 9.0f);  // place 3, shown once place 9 has been visited
  EXPECT_FALSE(fog->IsVisibleInMap(quarry));
  EXPECT_EQ(Place(3), nullptr);
  Shot("worldmap_fog_before_16x9");
  EnterAndExpect(9, 10091, "map_forest");
  if (!OnMap(kWorldMap)) {
    ASSERT_NO_FATAL_FAILURE(StayUntilThrownOut());
  }
  Steps(kSettle);
  fog = engine::Camera::Main()->GetObject().GetComponent<MapFogEffects>();
  ASSERT_NE(fog, nullptr);
  EXPECT_NE(Place(3), nullptr);
  EXPECT_TRUE(fog->IsVisibleInMap(quarry));
  Shot("worldmap_fog_after_16x9");
}

TEST_F(WorldMapTest, AtNightAPlaceLeadsToItsNightMap) {
  ASSERT_NO_FATAL_FAILURE(WriteRunUnderWay([](engine::Prefs& prefs) {
    prefs.SetInt("GameDayTime", 1);
    prefs.SetString("Location", LocationRecord(9, 9, 0, false, 1));
  }));
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  ASSERT_TRUE(GameManager::Instance()->IsNight());
  Shot("worldmap_night_16x9");
  // A place's window shows the place by night: the night map's name and its night picture.
  ASSERT_NO_FATAL_FAILURE(TapPlace(2));
  ASSERT_TRUE(Until([&] { return Touchable("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk"); }, 120, "the window"));
  MapInfoRootLogic* info = MapInfoRootLogic::Instance();
  ASSERT_TRUE(info && info->LoadingPicTex);
  ASSERT_TRUE(Until([&] { return info->LoadingPicTex->GetTexture() != nullptr; }, 60, "the picture"));
  EXPECT_EQ(info->LoadingPicTex->GetTexture(),
            engine::Resources::Load<engine::Texture>("LightMap/loading_forest_night"));
  EXPECT_NE(info->LoadingPicTex->GetTexture(), engine::Resources::Load<engine::Texture>("LightMap/loading_forest"));
  Shot("worldmap_night_info_16x9");
  Tap("MapInfoRoot/Frame/Close");
  Steps(kSettle);
  ASSERT_NO_FATAL_FAILURE(BringIntoView(9));  // the camera went over to the place shown
  EnterAndExpect(9, 10092, "map_forest");
}

// The game was killed while the player was in Birch Copse. The next start has them standing on the place with its
// way in spent, as after any visit, so the place offers no way in and a tap on it opens nothing; the way on is a
// trip from there, and the place reached offers its own way in.
TEST_F(WorldMapTest, AfterAGameKilledInAPlaceTheWayOnIsATripFromIt) {
  ASSERT_NO_FATAL_FAILURE(WriteRunUnderWay([](engine::Prefs& prefs) {
    prefs.SetString("ArrivedMapId", "1;9");
    prefs.SetString("Location", LocationRecord(9, 9, 0, false, 9));
  }));
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  Steps(kSettle);
  Shot("worldmap_after_kill_16x9");
  EXPECT_FALSE(Touchable("ChooseMapScreenBtnRoot/Space/Btn9/Enter")) << "its way in was spent on the visit";
  ASSERT_NO_FATAL_FAILURE(TapPlace(9));
  Steps(kSettle);
  EXPECT_TRUE(FindWidget("MapInfoRoot/Frame").is_null()) << "the place the player stands on plans no trip";
  ASSERT_NO_FATAL_FAILURE(TapPlace(1));
  ASSERT_TRUE(Until([&] { return Touchable("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk"); }, 120, "the way home"));
  Tap("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk");
  Steps(kSettle);
  ASSERT_TRUE(Location().IsMoving());
  int64_t left = Location().RemainTime();
  ASSERT_TRUE(Until([&] { return Touchable("ChooseMapScreenBtnRoot/Space/Btn1/Enter"); },
                    60 * (static_cast<int>(left) + 3), "home's way in"));
  EXPECT_EQ(Location().CurChooseMapId(), 1);
  EXPECT_FALSE(Touchable("ChooseMapScreenBtnRoot/Space/Btn9/Enter"));
}

TEST_F(WorldMapTest, AnItemLockTakesItsItemsFromTheBackpackAndATimeLockOpensOnItsDay) {
  ASSERT_NO_FATAL_FAILURE(WriteExploredRun());
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  // A view over many places keeps within the drawing budget.
  nlohmann::json cost = Shot("worldmap_explored_16x9");
  EXPECT_LE(cost["triangles"].get<int>(), 40000);
  EXPECT_LE(cost["drawCalls"].get<int>(), 200);
  // The map's tutorial step waits for a tap that opens the trip's offers; a locked place's window is not one.
  int reported = 0;
  TutorialManager::CurStep() = TUTORIAL_STEP::CLICK_MAP_TARGET;  // the step's holder alone, without its overlay
  ChooseMapBottomRootLogic::Instance()->RegisterTutorialEvent([&](bool) { ++reported; });
  // The ranger station's gate takes bolt cutters from the backpack.
  ASSERT_NE(Place(11), nullptr);
  ASSERT_NO_FATAL_FAILURE(BringIntoView(11));
  ASSERT_NO_FATAL_FAILURE(TapPlace(11));
  const std::string unlockItems = "MapInfoRoot/Frame/Panels/ItemLock/Unlock";
  ASSERT_TRUE(Until([&] { return FindWidget(unlockItems).is_object(); }, 120, "the item lock"));
  EXPECT_FALSE(Touchable("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk"));
  Shot("worldmap_itemlock_short_16x9");
  // Without the cutters the button does nothing.
  Tap(unlockItems);
  EXPECT_TRUE(MapInfoRootLogic::Instance()->CurData()->IsLock());
  Tap("MapInfoRoot/Frame/Close");
  Steps(kSettle);
  ItemDataGameData cutters(ITEM_CONTAINER_TYPE::INVALID);
  cutters.SetItemId(200022);
  cutters.SetStackNum(1);
  ASSERT_TRUE(Data().BackPackContainer()->AddItem(cutters));
  ASSERT_NO_FATAL_FAILURE(TapPlace(11));
  ASSERT_TRUE(Until([&] { return Touchable(unlockItems); }, 120, "the item lock"));
  Shot("worldmap_itemlock_16x9");
  Tap(unlockItems);
  Steps(kSettle);
  EXPECT_FALSE(MapInfoRootLogic::Instance()->CurData()->IsLock());
  EXPECT_EQ(Data().BackPackContainer()->GetItemStackNumById(200022), 0);
  EXPECT_TRUE(Touchable("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk"));
  Tap("MapInfoRoot/Frame/Close");
  Steps(kSettle);
  EXPECT_EQ(reported, 0);
  ASSERT_NO_FATAL_FAILURE(TapPlace(11));  // now the offers open, and the step hears of it once
  ASSERT_TRUE(Until([&] { return Touchable("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk"); }, 120, "the offers"));
  EXPECT_EQ(reported, 1);
  Tap("MapInfoRoot/Frame/Close");
  Steps(kSettle);
  // Whiteout Pass opens on its day, which has come.
  ASSERT_NE(Place(12), nullptr);
  ASSERT_NO_FATAL_FAILURE(BringIntoView(12));
  ASSERT_NO_FATAL_FAILURE(TapPlace(12));
  const std::string unlockTime = "MapInfoRoot/Frame/Panels/TimeLock/Unlock";
  ASSERT_TRUE(Until([&] { return Touchable(unlockTime); }, 120, "the time lock"));
  Shot("worldmap_timelock_16x9");
  Tap(unlockTime);
  Steps(kSettle);
  EXPECT_FALSE(MapInfoRootLogic::Instance()->CurData()->IsLock());
  EXPECT_TRUE(Touchable("MapInfoRoot/Frame/Panels/Travel/RunRow/Run"));
}

TEST_F(WorldMapTest, ABonusPlaceCountsDownIsVisitedAndIsGoneAfterwards) {
  ASSERT_NO_FATAL_FAILURE(WriteRunUnderWay([&](engine::Prefs& prefs) {
    int64_t now = kStartTicks;
    prefs.SetString("ArrivedMapId", "1;9;2;4");
    prefs.SetString("Location", LocationRecord(4, 4, 0, false, 4));
    prefs.SetString("ChooseMapGameData", "98_" + std::to_string(now) + "_900_0_0_1");
  }));
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  ASSERT_NE(Place(98), nullptr);
  // The tip marker shows how long the supply crate stays.
  EXPECT_TRUE(Until(
      [&] {
        return FindWidget("ChooseMapBaseRoot/Markers/Tips/Pic/Time").is_object() &&
               FindWidget("ChooseMapBaseRoot/Markers/Tips/Pic/Time")["text"] != "";
      },
      120, "the bonus countdown"));
  ASSERT_NO_FATAL_FAILURE(BringIntoView(98));
  ASSERT_NO_FATAL_FAILURE(TapPlace(98));
  ASSERT_TRUE(Until([&] { return Touchable("MapInfoRoot/Frame/Panels/Travel/RunRow/Run"); }, 120, "the run"));
  Shot("worldmap_bonus_16x9");
  Tap("MapInfoRoot/Frame/Panels/Travel/RunRow/Run");
  ASSERT_TRUE(Location().IsMoving());
  int64_t left = Location().RemainTime();
  ASSERT_TRUE(Until([&] { return Touchable("ChooseMapScreenBtnRoot/Space/Btn98/Enter"); },
                    60 * (static_cast<int>(left) + 3), "the crate's enter button"));
  EnterAndExpect(98, 10981, "map_lakeshore");
  if (!OnMap(kWorldMap)) {
    ASSERT_NO_FATAL_FAILURE(StayUntilThrownOut());
  }
  // Back on the map, standing on it, the crate stays until the player walks on; then it is gone for good.
  Steps(kSettle);
  ASSERT_NE(Place(98), nullptr);
  ASSERT_NO_FATAL_FAILURE(BringIntoView(4));
  ASSERT_NO_FATAL_FAILURE(TapPlace(4));
  ASSERT_TRUE(Until([&] { return Touchable("MapInfoRoot/Frame/Panels/Travel/RunRow/Run"); }, 120, "the way back"));
  Tap("MapInfoRoot/Frame/Panels/Travel/RunRow/Run");
  ASSERT_TRUE(Location().IsMoving());
  EXPECT_NE(Place(98), nullptr);
  left = Location().RemainTime();
  ASSERT_TRUE(Until([&] { return !Location().IsMoving(); }, 60 * (static_cast<int>(left) + 3), "the way back"));
  Steps(60 * 2);
  EXPECT_EQ(Place(98), nullptr);
  auto& nodes = Data().CurMapGameDataList();
  EXPECT_TRUE(std::none_of(nodes.begin(), nodes.end(), [](auto& n) { return n->ChooseMapData->ID == 98; }));
}

TEST_F(WorldMapTest, TheWayHomeEndsOnTheHomeMap) {
  ASSERT_NO_FATAL_FAILURE(WriteRunUnderWay([](engine::Prefs& prefs) {
    prefs.SetString("ArrivedMapId", "1;9");
    prefs.SetString("Location", LocationRecord(9, 9, 0, false, 9));
  }));
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  // Standing where the last run ended, the place offers no way back in; home does.
  EXPECT_FALSE(Touchable("ChooseMapScreenBtnRoot/Space/Btn9/Enter"));
  ASSERT_NO_FATAL_FAILURE(TapPlace(1));
  ASSERT_TRUE(Until([&] { return Touchable("MapInfoRoot/Frame/Panels/Travel/RunRow/Run"); }, 120, "the way home"));
  // The run costs the energy that its row shows.
  std::string cost = FindWidget("MapInfoRoot/Frame/Panels/Travel/RunRow/Cost")["text"].get<std::string>();
  ASSERT_EQ(cost.substr(0, 1), "-");
  int energy = Data().Energy();
  Tap("MapInfoRoot/Frame/Panels/Travel/RunRow/Run");
  ASSERT_TRUE(Location().IsMoving());
  EXPECT_EQ(Data().Energy(), energy - std::stoi(cost.substr(1)));
  int64_t left = Location().RemainTime();
  ASSERT_TRUE(Until([&] { return !Location().IsMoving(); }, 60 * (static_cast<int>(left) + 3), "the arrival home"));
  EnterAndExpect(1, 600000, "map_home");
}

TEST_F(WorldMapTest, LeavingHomeThroughTheCampGateLeadsOntoTheMap) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  const char* stick = "JoyStickRoot/Ring";
  ASSERT_TRUE(Until([&] { return Touchable(stick); }, kToAMap, "the stick"));
  Steps(kSettle);
  // Steered by the stick along the path to the gate in the north-east corner, until the gate asks.
  const engine::Vec3 gate(23.25f, 0.0f, 27.73f);
  const char* yes = "MessageBoxUIRoot/Frame/Buttons/Yes";
  auto rect = FindWidget(stick)["rect"];
  float cx = rect[0].get<float>() + rect[2].get<float>() / 2, cy = rect[1].get<float>() + rect[3].get<float>() / 2;
  float reach = rect[2].get<float>() / 2;
  Press(stick);
  // Round the storehouse site that stands by the path.
  std::vector<engine::Vec3> way = {{1.0f, 0.0f, 11.0f}, {12.0f, 0.0f, 23.0f}, gate};
  size_t leg = 0;
  for (int i = 0; i < 60 * 40 && !Touchable(yes); i += 10) {
    engine::Vec3 at = Player()->GetObject().Position();
    engine::Vec3 d = way[leg] - at;
    d.y = 0.0f;
    if (glm::length(d) < 1.5f && leg + 1 < way.size()) ++leg;
    engine::Object& camera = engine::Camera::Main()->GetObject();
    engine::Vec3 forward = camera.Forward(), right = camera.Right();
    forward.y = right.y = 0.0f;
    d = glm::normalize(d);
    MoveTo(cx + glm::dot(d, glm::normalize(right)) * reach, cy - glm::dot(d, glm::normalize(forward)) * reach);
    Steps(10);
  }
  Release();
  Shot("home_gate_16x9");
  ASSERT_TRUE(Until([&] { return Touchable(yes); }, 120, "the gate's question"))
      << Player()->GetObject().Position().x << " " << Player()->GetObject().Position().z;
  Tap(yes);
  ASSERT_TRUE(Until([&] { return OnMap(kWorldMap) && Touchable("ChooseMapBaseRoot/Energy"); }, kToAMap, "the map"));
  EXPECT_NE(Place(1), nullptr);
  EXPECT_EQ(Location().CurChooseMapId(), 1);
}

TEST_F(WorldMapTest, TravelEventsAreAnsweredOnTheWay) {
  ASSERT_NO_FATAL_FAILURE(WriteRunUnderWay([](engine::Prefs& prefs) {
    prefs.SetString("Location", "1_1_0_0_1_0_0_0");  // no events drawn yet in this run
  }));
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  ASSERT_NO_FATAL_FAILURE(TapPlace(2));
  ASSERT_TRUE(Until([&] { return Touchable("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk"); }, 120, "the offers"));
  Tap("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk");
  ASSERT_TRUE(Location().IsMoving());
  size_t drawn = Location().EventDataList().size();
  ASSERT_GT(drawn, 0u);
  // The first event falls due after its share of the way.
  float share = 1.0f / static_cast<float>(drawn + 1);
  int frames = static_cast<int>(share * static_cast<float>(Location().NeedTime()) * 60.0f) + 120;
  ASSERT_TRUE(Until([&] { return Touchable("EventTipRoot/Frame/Event/Yes") || Location().EventIndex() > 0; }, frames,
                    "the first travel event"));
  Steps(kSettle);  // the window has finished opening
  Shot("worldmap_event_16x9");
  Tap("EventTipRoot/Frame/Event/Yes");
  ASSERT_TRUE(Until([&] { return Touchable("EventTipRoot/Frame/Result/OK"); }, 120, "the event's outcome"));
  Tap("EventTipRoot/Frame/Result/OK");
  Steps(kSettle);
  EXPECT_EQ(Location().EventIndex(), 1);
  EXPECT_TRUE(Location().IsMoving());
}

class WorldMapShapes : public WorldMapTest, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(WorldMapShapes, TheOverlayButtonsAndTheInformationWindowFitTheScreen) {
  const ScreenShape& screen = GetParam();
  ASSERT_NO_FATAL_FAILURE(WriteRunUnderWay());
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap(screen.width, screen.height));
  // The overlay's panels, buttons and markers: the markers keep inside the screen even for places off it.
  std::string overlay = FindWidget("ChooseMapBaseRoot/Energy")["path"].get<std::string>();
  overlay = overlay.substr(0, overlay.size() - std::string("/Energy").size());
  EXPECT_GT(ExpectOnScreen(screen, overlay), 12);
  Shot(std::string("worldmap_") + screen.name);
  ASSERT_NO_FATAL_FAILURE(TapPlace(9));
  ASSERT_TRUE(Until([&] { return Touchable("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk"); }, 120, "the offers"));
  std::string window = FindWidget("MapInfoRoot/Frame/Background")["path"].get<std::string>();
  EXPECT_GT(ExpectOnScreen(screen, window.substr(0, window.size() - std::string("/Background").size())), 10);
  Shot(std::string("worldmap_info_") + screen.name);
}

TEST_P(WorldMapShapes, TheLockPanelsFitTheScreen) {
  const ScreenShape& screen = GetParam();
  ASSERT_NO_FATAL_FAILURE(WriteExploredRun());
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap(screen.width, screen.height));
  struct Lock {
    int place;
    const char* button;
    const char* shot;
  };
  for (Lock lock : {Lock{11, "MapInfoRoot/Frame/Panels/ItemLock/Unlock", "itemlock"},
                    Lock{12, "MapInfoRoot/Frame/Panels/TimeLock/Unlock", "timelock"}}) {
    ASSERT_NO_FATAL_FAILURE(BringIntoView(lock.place));
    ASSERT_NO_FATAL_FAILURE(TapPlace(lock.place));
    ASSERT_TRUE(Until([&] { return FindWidget(lock.button).is_object(); }, 120, lock.shot));
    std::string window = FindWidget("MapInfoRoot/Frame/Background")["path"].get<std::string>();
    EXPECT_GT(ExpectOnScreen(screen, window.substr(0, window.size() - std::string("/Background").size())), 8);
    Shot(std::string("worldmap_") + lock.shot + "_" + screen.name);
    Tap("MapInfoRoot/Frame/Close");
    Steps(kSettle);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorldMapShapes, ::testing::ValuesIn(kScreenShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// A place whose map must be downloaded first shows the download panel; a finished check fills the bar and the
// window turns to the trip's offers by itself, with no connection made for it.
TEST_F(WorldMapTest, APlaceThatMustBeDownloadedShowsTheCheckThenTheTrip) {
  ASSERT_NO_FATAL_FAILURE(WriteRunUnderWay());
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  auto row = DataManager::GetChooseMapDataById(9);
  ASSERT_TRUE(row);
  for (const auto& map : {row->DayMapData(), row->NightMapData()})
    if (map) map->IsDirectLoad = 0;
  GameManager::Instance()->SetIsNeedDownloadRes(true);
  ASSERT_NO_FATAL_FAILURE(TapPlace(9));
  ASSERT_TRUE(Until([&] { return FindWidget("MapInfoRoot/Frame/Panels/Download/Normal/Label").is_object(); }, 120,
                    "the download panel"));
  EXPECT_FALSE(Touchable("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk"));
  Shot("worldmap_download_16x9");
  // The shipped list names nothing, so the check has nothing to fetch and ends well.
  EasyDownloadFireManager* manager = EasyDownloadFireManager::Instance();
  ASSERT_NE(manager, nullptr);
  manager->StartCheckRes(
      manager->mServerUrl, [](UPDATE_STEP step) { MapInfoRootLogic::Instance()->OnChangeUpdateStep(step); }, true,
      true);
  EXPECT_EQ(manager->CurUpdateResult(), UPDATE_RESULT::INVALID);
  ASSERT_TRUE(Until([&] { return Touchable("MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk"); }, 600,
                    "the trip's offers after the check"));
  EXPECT_EQ(manager->CurUpdateResult(), UPDATE_RESULT::SUCCESS);
  EXPECT_EQ(MapInfoRootLogic::Instance()->DownloadCurPercent(), 1.0f);
  EXPECT_FALSE(GameManager::Instance()->IsNeedDownloadRes());
  EXPECT_EQ(engine::Fetch::NetworkRequestCount(), 0);
  EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace play
