// The tutorial as a new player meets it: from an empty save through the start chain on the first home map, the first
// trip on the world map and the first skill on the title menu. The player touches only what the overlay points at
// (the middle of its hole) and walks with the stick, on every screen shape and with several seeds; a wayward one
// taps beside the hole, puts a second finger down, wanders off and presses Escape, and one whose game is killed at
// a step starts it again and still gets through.

#include "tests/play/TutorialPlayer.h"

namespace play {
namespace {

class TutorialTest : public TutorialPlayer {};

/// Every step from 0 to 29, then 31 and 32, in order; the start chain, the trip's and the skill's.
std::vector<int> EveryStep() {
  std::vector<int> steps;
  for (int step = 0; step <= 29; ++step) steps.push_back(step);
  steps.insert(steps.end(), {-2, 31, 32});  // the skills come on a later start, on the title menu
  return steps;
}

struct Play {
  ScreenShape screen;
  uint64_t seed;
  bool shots;
};

class TutorialEveryShape : public TutorialTest, public ::testing::WithParamInterface<Play> {};

TEST_P(TutorialEveryShape, ANewPlayerTouchingOnlyWhatItPointsAtGetsThroughEveryStep) {
  ASSERT_NO_FATAL_FAILURE(PlayThrough(GetParam().screen, GetParam().seed, {false, GetParam().shots}));
  EXPECT_EQ(mSeen, EveryStep());
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialEveryShape,
                         ::testing::Values(Play{kScreenShapes[0], 1, true}, Play{kScreenShapes[1], 1, true},
                                           Play{kScreenShapes[2], 1, true}, Play{kScreenShapes[0], 5, false},
                                           Play{kScreenShapes[1], 9, false}, Play{kScreenShapes[2], 13, false}),
                         [](const auto& info) {
                           return std::string(info.param.screen.name) + "_seed" + std::to_string(info.param.seed);
                         });

// Taps beside every hole, a second finger on every tap, wandering off and standing about in the walking steps, a
// tap too soon on the vitals' tip and the back key on the world map and the title menu: none of it traps the player,
// skips a step or loses its hint.
TEST_F(TutorialTest, AWaywardPlayerStillGetsThrough) {
  ASSERT_NO_FATAL_FAILURE(PlayThrough(kScreenShapes[2], 3, {true, false}));
  EXPECT_EQ(mSeen, EveryStep());
}

// The window changes shape before every step that lifts a widget: the lifted widget stays where its own window now
// holds it, with the hole round it, on every shape.
TEST_F(TutorialTest, AWindowChangingShapeAtEveryStepKeepsTheHoleOnItsTarget) {
  ASSERT_NO_FATAL_FAILURE(PlayThrough(kScreenShapes[1], 7, {false, false, true}));
  EXPECT_EQ(mSeen, EveryStep());
}

// However the overlay goes, what it lifted goes home: here the window manager puts every pop-up away while the
// stick is lifted, and the stick is back in its window and still walks.
TEST_F(TutorialTest, ClosingEveryPopUpPutsTheLiftedWidgetBack) {
  mScreen = kScreenShapes[1];
  Launch(mScreen.width, mScreen.height, 1);
  ASSERT_TRUE(Until([&] { return OnMap(kFirstHome) && Player() && Touchable("BeginGameRoot/Frame/Begin"); }, kToAMap,
                    "the begin window"));
  Tap("BeginGameRoot/Frame/Begin");
  AwaitHole();
  ASSERT_NE(FindWidget(kLifted + "JoyStickRoot/Ring"), nullptr) << "the stick is lifted";
  UIManager::Instance()->CloseAllPOPUI();
  Steps(2);
  EXPECT_TRUE(FindWidget(kLifted + "JoyStickRoot/Ring").is_null());
  EXPECT_TRUE(Touchable("BaseUIRoot/JoyStickRoot/Ring")) << "back in the HUD";
  EXPECT_FALSE(State()["tutorial"]["masked"].get<bool>());
  Tap("BaseUIRoot/JoyStickRoot/Ring");
  EXPECT_EQ(Step(), 1) << "the stick still tells its step";
}

// A step whose target is missing says so in the log and masks nothing, so the player is never shut in: here the
// club the bag step points at has gone from the backpack.
TEST_F(TutorialTest, AStepWithoutItsTargetLogsItAndMasksNothing) {
  mScreen = kScreenShapes[1];
  Launch(mScreen.width, mScreen.height, 1);
  ASSERT_TRUE(Until([&] { return OnMap(kFirstHome) && Player() && Touchable("BeginGameRoot/Frame/Begin"); }, kToAMap,
                    "the begin window"));
  Tap("BeginGameRoot/Frame/Begin");
  for (int guard = 0; guard < 20 && Step() >= 0 && Step() < 6 && !HasFatalFailure(); ++guard) Act();
  ASSERT_EQ(Step(), 6);
  int club = 1;
  ASSERT_TRUE(Data().BackPackContainer()->RemoveItem(100011, club));
  TapHole(6);
  ASSERT_EQ(Step(), 7);
  Steps(5);
  EXPECT_EQ(State()["errors"].get<int>(), 1) << "the missing cell is logged";
  EXPECT_FALSE(State()["tutorial"]["masked"].get<bool>());
  EXPECT_TRUE(Touchable("BackPackRoot/Frame/Close")) << "the bag can still be closed";
}

// The skill step ends the tutorial when the skill cannot be bought, rather than mask a button that does nothing;
// and a step that leads nowhere ends it too.
TEST_F(TutorialTest, TheSkillStepEndsTheTutorialWhenTheSkillCannotBeBought) {
  ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
  mScreen = kScreenShapes[1];
  Launch(mScreen.width, mScreen.height, 1);
  ASSERT_TRUE(
      Until([&] { return OnMap(kTitle) && Touchable("MainSceneTopLineRoot/Money/Shop"); }, kToAMap, "the title menu"));
  Data().SetGold(0);
  Tap("MainSceneTopLineRoot/Money/Shop");
  ASSERT_TRUE(Until([&] { return Touchable("ShopRoot/Frame/Close"); }, 120, "the shop"));
  Tap("ShopRoot/Frame/Close");
  ASSERT_EQ(Step(), 31);
  TapHole(31);
  EXPECT_EQ(Step(), -1) << "too little gold for the skill";
  Steps(5);
  EXPECT_FALSE(State()["tutorial"]["masked"].get<bool>());
  EXPECT_TRUE(Touchable("UpgradeRoot/Frame/Close"));

  TutorialManager::ShowTutorial(TUTORIAL_STEP::CLICK_WORKSHOP_CLOSE_BTN_PICKAXE);  // a step no chain leads on from
  TutorialManager::MoveNext(false);
  EXPECT_EQ(Step(), -1);
}

class TutorialKilled : public TutorialTest, public ::testing::WithParamInterface<std::vector<int>> {};

// The game killed at a step starts again from what it saved (a start chain left unfinished runs again from the
// stick) and still gets through. Each run is killed at several steps, so that every step is met by one kill.
TEST_P(TutorialKilled, AGameKilledAtAStepStartsAgainAndGetsThrough) {
  ASSERT_NO_FATAL_FAILURE(PlayThrough(kScreenShapes[1], 2, {}, GetParam()));
  // A start chain left unfinished runs again from the stick; the trip's and the skill's run at most once.
  for (size_t i = 1; i + 1 < mSeen.size(); ++i) {
    if (mSeen[i] != -2) continue;
    if (mSeen[i - 1] <= 26) {
      EXPECT_EQ(mSeen[i + 1], 0) << "after a kill at step " << mSeen[i - 1];
    } else if (mSeen[i - 1] >= 28) {
      EXPECT_GT(mSeen[i + 1], mSeen[i - 1]) << "after a kill at step " << mSeen[i - 1];
    }
  }
  if (mSeen.back() == -2) {
    EXPECT_TRUE(Until([&] { return OnMap(kTitle); }, kToAMap, "the title menu"));
    Steps(60);
    EXPECT_FALSE(State()["tutorial"]["masked"].get<bool>()) << "nothing masks the title menu after the kill";
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialKilled,
                         ::testing::Values(std::vector<int>{0, 7, 14, 21, 28}, std::vector<int>{1, 8, 15, 22, 29},
                                           std::vector<int>{2, 9, 16, 23, 31}, std::vector<int>{3, 10, 17, 24, 32},
                                           std::vector<int>{4, 11, 18, 25}, std::vector<int>{5, 12, 19, 26},
                                           std::vector<int>{6, 13, 20, 27}),
                         [](const auto& info) { return "at" + std::to_string(info.param.front()); });

}  // namespace
}  // namespace play
