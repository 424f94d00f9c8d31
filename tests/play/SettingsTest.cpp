/*
 * Drives the settings window by tapping widget paths on the title menu, a home map and the world
 * map, then compares the widgets found with the static fields of GameSettingData. The restart
 * tests share one pattern: change a value, leave the window, call Launch() again without writing a
 * new save, and check that the changed value is still there. The time scale read from State()
 * serves as the sign of whether the window is holding the game still.
 */
#include "engine/storage/Prefs.h"
#include "game/core/GameSettingData.h"
#include "tests/play/PlayFixture.h"

#include <string>

namespace play {
namespace {

constexpr int kTitleMap = 998;
constexpr int kWorldMap = 999;
// 1200, the largest limit given to Until here. It is used for waits that end on a map, while
// windows opening on a map already running get 60.
constexpr int kToAMap = 60 * 20;
// Ends in a slash so that a row name can be appended directly, as in kPanel + "Music/Switch/On".
const std::string kPanel = "SettingRoot/Frame/Settings/";

class SettingsTest : public PlayFixture {
 protected:
  // The save has to be written before Launch. A failed ASSERT only returns from this helper, so
  // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void OpenOnTitle(int width = 1280, int height = 720) {
    ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
    Launch(width, height);
    ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("MainSceneTopLineRoot/Money/Setting"); }, kToAMap,
                      "the title menu"));
    Tap("MainSceneTopLineRoot/Money/Setting");
    // Either half of the Music switch will do, so the wait doesn't depend on which state the save
    // holds.
    ASSERT_TRUE(Until([&] { return Touchable(kPanel + "Music/Switch/On") || Touchable(kPanel + "Music/Switch/Off"); },
                      60, "the settings window"));
  }
  // Asks only whether the widget is found; waits that come before a tap use Touchable instead.
  bool Shows(const std::string& path) { return !FindWidget(path).is_null(); }
};

// Every switch of the title page flips and survives a restart of the game on the same save.
TEST_F(SettingsTest, EverySwitchOnTheTitlePageIsKeptAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTitle());
  EXPECT_TRUE(Shows(kPanel + "Menu/Notification/Switch/On"));
  EXPECT_FALSE(Shows(kPanel + "Game/Camera")) << "no camera speed on the title menu";
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f) << "the window pauses the game";
  for (const char* row : {"Music", "Sound", "Effects", "Menu/Notification"}) {
    // Read before the tap, because the tap swaps the two halves. If On was showing, On must be
    // gone afterwards and Off found; if Off was showing, the reverse.
    bool wasOn = Shows(kPanel + row + "/Switch/On");
    Tap(kPanel + row + (Shows(kPanel + row + "/Switch/On") ? "/Switch/On" : "/Switch/Off"));
    EXPECT_NE(Shows(kPanel + row + "/Switch/On"), wasOn) << row;
    EXPECT_EQ(Shows(kPanel + row + "/Switch/Off"), wasOn) << row;
  }
  // Taken after the flips, so the checks after the restart compare with the changed values and not
  // with those the save began with.
  bool music = GameSettingData::IsBGMEnable, sound = GameSettingData::IsSFXEnable;
  bool effects = GameSettingData::IsEffectOn, reminders = GameSettingData::IsNotificationEnable;
  Tap("SettingRoot/Frame/Close");
  Steps(2);
  EXPECT_EQ(State()["timeScale"].get<float>(), 1.0f);

  // OpenOnTitle would write the save afresh and wipe out what is being tested, so the restart
  // calls Launch directly and repeats the wait.
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("MainSceneTopLineRoot/Money/Setting"); }, kToAMap,
                    "the title menu after the restart"));
  EXPECT_EQ(GameSettingData::IsBGMEnable, music);
  EXPECT_EQ(GameSettingData::IsSFXEnable, sound);
  EXPECT_EQ(GameSettingData::IsEffectOn, effects);
  EXPECT_EQ(GameSettingData::IsNotificationEnable, reminders);
  Tap("MainSceneTopLineRoot/Money/Setting");
  ASSERT_TRUE(Until([&] { return Touchable(kPanel + "Music/Switch/On") || Touchable(kPanel + "Music/Switch/Off"); }, 60,
                    "the settings window again"));
  // The fields were checked above; this checks that the reopened window draws its switches from
  // the same values.
  EXPECT_EQ(Shows(kPanel + "Music/Switch/On"), music);
  EXPECT_EQ(Shows(kPanel + "Menu/Notification/Switch/On"), reminders);
}

// On a home map the page offers the camera speed and giving up; the speed is kept, and giving up ends the run.
TEST_F(SettingsTest, OnAHomeMapTheCameraSpeedIsKeptAndGivingUpEndsTheRun) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  ASSERT_TRUE(Until([&] { return Touchable("SettingBtn"); }, 240, "the status panel"));
  Tap("SettingBtn");
  // Waiting for the Off half also proves that Fast is not chosen yet, so the tap below makes a
  // real change.
  ASSERT_TRUE(Until([&] { return Touchable(kPanel + "Game/Speed/Fast/Off"); }, 60, "the game page"));
  EXPECT_TRUE(Shows(kPanel + "Game/GiveUp"));
  EXPECT_FALSE(Shows(kPanel + "Game/MainMenu"));
  Shot("settings-home");
  EXPECT_FALSE(Shows(kPanel + "Menu/Notification/Label"));
  EXPECT_TRUE(Shows(kPanel + "Game/Speed/Normal/On")) << "a new save's speed is chosen";
  Tap(kPanel + "Game/Speed/Fast/Off");
  EXPECT_TRUE(Shows(kPanel + "Game/Speed/Fast/On"));
  EXPECT_FALSE(Shows(kPanel + "Game/Speed/Normal/On")) << "one speed at a time";
  EXPECT_EQ(GameSettingData::SensitiveVal, GameSettingData::kFastSensitivity);

  // Cancel leaves everything as it was.
  Tap(kPanel + "Game/GiveUp");
  ASSERT_TRUE(Until([&] { return Touchable("MessageBoxUIRoot/Frame/Buttons/No"); }, 60, "the question"));
  Tap("MessageBoxUIRoot/Frame/Buttons/No");
  Steps(2);
  EXPECT_TRUE(Shows(kPanel + "Game/GiveUp")) << "the settings stay open after Cancel";
  // Closing the question must not let the game run while the settings are still open beneath it.
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f);

  Tap(kPanel + "Game/GiveUp");
  ASSERT_TRUE(Until([&] { return Touchable("MessageBoxUIRoot/Frame/Buttons/Yes"); }, 60, "the question again"));
  Tap("MessageBoxUIRoot/Frame/Buttons/Yes");
  ASSERT_TRUE(Until([&] { return Touchable("DeadUIRoot/Frame/Buttons/Yes"); }, 600, "the death summary"));
  EXPECT_FALSE(Shows(kPanel + "Game/GiveUp"));

  // The window's own Close button is never tapped in this test, so the speed has to be stored on
  // the way out through giving up.
  Launch();
  Steps(2);
  EXPECT_EQ(GameSettingData::SensitiveVal, GameSettingData::kFastSensitivity) << "the speed was saved on closing";
}

// On the world map the page offers the way back to the title menu instead of giving up; a switch made just before
// leaving that way is kept by the change of map's own saving.
TEST_F(SettingsTest, OnTheWorldMapTheTitleMenuButtonLeavesAndKeepsTheSwitches) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldMapReturning("ChooseMapBaseRoot/Settings"));
  Tap("ChooseMapBaseRoot/Settings");
  ASSERT_TRUE(Until([&] { return Touchable(kPanel + "Game/MainMenu"); }, 60, "the world map's page"));
  EXPECT_FALSE(Shows(kPanel + "Game/GiveUp"));
  EXPECT_FALSE(Shows(kPanel + "Menu/Notification/Label"));
  EXPECT_TRUE(Shows(kPanel + "Game/Camera"));
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f);
  Shot("settings-worldmap");
  bool music = GameSettingData::IsBGMEnable;
  // Taps whichever half is showing, so the switch flips from any start. With music on, On is
  // tapped and the check after the restart expects false.
  Tap(kPanel + (music ? "Music/Switch/On" : "Music/Switch/Off"));
  Tap(kPanel + "Game/Speed/Slow/Off");  // normal is where a new save starts
  Tap(kPanel + "Game/MainMenu");
  // The settings page must be gone too, not just the title map reached, before the time scale is
  // read.
  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("Main") && !Shows(kPanel + "Game/MainMenu"); }, kToAMap,
                    "the title menu again"));
  EXPECT_EQ(State()["timeScale"].get<float>(), 1.0f);
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("Main"); }, kToAMap, "the title after a restart"));
  EXPECT_EQ(GameSettingData::IsBGMEnable, !music);
  EXPECT_EQ(GameSettingData::SensitiveVal, GameSettingData::kSlowSensitivity);
}

TEST_F(SettingsTest, PicturesOfTheSettingsFitEveryScreenShape) {
  for (const ScreenShape& shape : kScreenShapes) {
    // Each shape gets a new save and a new launch, so the credits left open by the previous round
    // need no closing.
    ASSERT_NO_FATAL_FAILURE(OpenOnTitle(shape.width, shape.height));
    EXPECT_GT(ExpectOnScreen(shape, "UIRoot/MenuPopUIRoot/SettingRoot"), 10);
    Shot(std::string("settings-title-") + shape.name);
    Tap(kPanel + "Menu/Credits");
    Shot(std::string("settings-credits-") + shape.name);
  }
}

}  // namespace
}  // namespace play
