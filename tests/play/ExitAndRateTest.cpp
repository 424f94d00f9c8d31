/*
 * Checks two small windows over the title menu: the question asked before quitting and the
 * invitation to rate. OnTitle brings a saved game to the menu, Escape sends the back key, and the
 * invitation is shown directly through UIManager. Whether a window is up is judged by its buttons,
 * and quitting by the host's QuitRequested flag, which must stay unset until Yes is tapped.
 */
#include "engine/host/SimHost.h"
#include "game/core/GameSettingData.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "tests/play/PlayFixture.h"

#include <string>

namespace play {
namespace {

constexpr int kTitleMap = 998;
constexpr int kToAMap = 60 * 20;
const std::string kExit = "ExitRoot/Frame/Body/";

class ExitAndRateTest : public PlayFixture {
 protected:
  void OnTitle(int width = 1280, int height = 720) {
    ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
    Launch(width, height);
    ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("Main"); }, kToAMap, "the title menu"));
  }
  // The two steps give the window time to open or close before a test looks for its widgets.
  void Escape() {
    Command("key Escape");
    Steps(2);
  }
};

// The back key on the title menu asks before quitting: Stay closes the question, a second key press while it is up
// changes nothing, and Quit ends the game. A switch made in the settings that the question closed is kept.
TEST_F(ExitAndRateTest, TheBackKeyAsksAndQuitEndsTheGame) {
  ASSERT_NO_FATAL_FAILURE(OnTitle());
  Tap("MainSceneTopLineRoot/Money/Setting");
  ASSERT_TRUE(Until([&] { return Touchable("SettingRoot/Frame/Close"); }, 60, "the settings"));
  // Read before the tap, because the part of the switch to touch is named after the current state:
  // with music on, "On" is tapped and the setting becomes off.
  bool music = GameSettingData::IsBGMEnable;
  Tap(std::string("SettingRoot/Frame/Settings/Music/Switch/") + (music ? "On" : "Off"));
  Escape();
  ASSERT_TRUE(Touchable(kExit + "Buttons/Yes")) << "the question comes up";
  EXPECT_TRUE(FindWidget("SettingRoot/Frame/Close").is_null()) << "pop-up windows close first";
  Escape();
  EXPECT_TRUE(Touchable(kExit + "Buttons/Yes")) << "still the one question";
  Tap(kExit + "Buttons/No");
  Steps(2);
  EXPECT_TRUE(FindWidget(kExit + "Buttons/Yes").is_null());
  EXPECT_FALSE(mGame->Host().QuitRequested());
  Escape();
  ASSERT_TRUE(Touchable(kExit + "Buttons/Yes")) << "asked again";
  Tap(kExit + "Buttons/Yes");
  EXPECT_TRUE(mGame->Host().QuitRequested());

  // No save is written this time, so the second start meets what the first run left behind.
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("Main"); }, kToAMap, "the title menu again"));
  EXPECT_EQ(GameSettingData::IsBGMEnable, !music) << "the music switch outlives the quit";
}

// The invitation to rate closes by either answer.
TEST_F(ExitAndRateTest, TheRateInvitationClosesByEitherAnswer) {
  ASSERT_NO_FATAL_FAILURE(OnTitle());
  for (const char* answer : {"Later", "Rate"}) {
    UIManager::Instance()->ShowUI(UIInfo::RateRoot);
    ASSERT_TRUE(Until([&] { return Touchable(std::string("RateRoot/Frame/") + answer); }, 60, "the invitation"));
    Tap(std::string("RateRoot/Frame/") + answer);
    Steps(2);
    // "Later" stands for the whole window here: it must be gone whichever of the two buttons was
    // tapped, and the next round needs a closed window to start from.
    EXPECT_TRUE(FindWidget("RateRoot/Frame/Later").is_null()) << answer;
  }
}

TEST_F(ExitAndRateTest, PicturesOfTheQuestionAndTheInvitationFitEveryScreenShape) {
  for (const ScreenShape& shape : kScreenShapes) {
    ASSERT_NO_FATAL_FAILURE(OnTitle(shape.width, shape.height));
    Escape();
    EXPECT_GT(ExpectOnScreen(shape, "UIRoot/MenuTopUIRoot/ExitRoot"), 5);
    Shot(std::string("exit-") + shape.name);
    // The question is answered before the invitation is shown, so each picture holds one window.
    // The two steps below serve both the closing and the opening.
    Tap(kExit + "Buttons/No");
    UIManager::Instance()->ShowUI(UIInfo::RateRoot);
    Steps(2);
    EXPECT_GT(ExpectOnScreen(shape, "UIRoot/MenuPopUIRoot/RateRoot"), 5);
    Shot(std::string("rate-") + shape.name);
  }
}

}  // namespace
}  // namespace play
