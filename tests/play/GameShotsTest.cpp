// The game's own screens at three screen shapes: the title menu as a returning player finds it, the first home map
// as a new player meets it, by day, and the second home map entered next, by night. The game gets there with no
// error, every window of the screen lies wholly on it, and a picture of each is kept for looking at.

#include "game/core/GameManager.h"
#include "tests/play/PlayFixture.h"

#include <string>

namespace play {
namespace {

constexpr int kTitle = 998;
constexpr int kSecondHome = 600001;
constexpr int kToAMap = 60 * 20;  // frames a change of map may take, the loading overlays included
constexpr int kSettle = 90;       // frames for the camera and the HUD to settle

class GameShotsTest : public PlayFixture, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  bool OnMap(int mapId) {
    auto state = State();
    return state["map"].is_number() && state["map"].get<int>() == mapId && !state["player"].is_null();
  }
  /// Waits until the loading overlay has gone.
  bool Loaded() {
    return Until([&] { return FindWidget("ChangeSceneLoadingRoot").is_null(); }, kToAMap, "the overlay to close");
  }
};

// Each shape is a new player of its own, in a process of its own.
TEST_P(GameShotsTest, TheHomeMapsByDayAndByNight) {
  const ScreenShape& screen = GetParam();
  {
    ASSERT_NO_FATAL_FAILURE(EnterHomeNew(screen.width, screen.height)) << screen.name;
    Steps(kSettle);
    EXPECT_FALSE(GameManager::Instance()->CurDayTime % 2 == 0) << "the first entry is the day half";
    EXPECT_GT(ExpectOnScreen(screen, "UIRoot/"), 0);
    Shot(std::string("home_day_") + screen.name);

    GameManager::Instance()->LoadScene(kSecondHome, WEATHER_TYPE::SUN, false);
    ASSERT_TRUE(Until([&] { return OnMap(kSecondHome); }, kToAMap, "the second home map")) << screen.name;
    ASSERT_TRUE(Loaded());
    Steps(kSettle);
    EXPECT_TRUE(GameManager::Instance()->CurDayTime % 2 == 0) << "the next entry is the night half";
    EXPECT_GT(ExpectOnScreen(screen, "UIRoot/"), 0);
    Shot(std::string("home_night_") + screen.name);
    EXPECT_EQ(State()["errors"].get<int>(), 0) << screen.name;
  }
}

TEST_P(GameShotsTest, TheTitleMenuOfAReturningPlayer) {
  const ScreenShape& screen = GetParam();
  ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
  Launch(screen.width, screen.height);
  ASSERT_TRUE(Until([&] { return State()["map"] == kTitle && Touchable("Main"); }, kToAMap, "the title menu"))
      << screen.name;
  ASSERT_TRUE(Loaded());
  Steps(kSettle);
  EXPECT_GT(ExpectOnScreen(screen, "UIRoot/"), 0);
  Shot(std::string("title_") + screen.name);
  EXPECT_EQ(State()["errors"].get<int>(), 0) << screen.name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreenShape, GameShotsTest, ::testing::ValuesIn(kScreenShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace play
