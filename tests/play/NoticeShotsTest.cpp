/*
 * Opens a message box and two tips over a showcase scene, launching afresh for each of three
 * screen sizes. After some frames it walks the widget listing to check that the rectangles lie on
 * the screen, then takes a shot to bound the draw calls and confirm that no errors were counted.
 */
#include "engine/object/World.h"
#include "game/core/GameManager.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui/SystemTipRootLogic.h"
#include "tests/play/PlayFixture.h"

namespace play {
namespace {

// A message box over the scene with tips rising above it, on every screen shape.
class NoticeShotsTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    UseFixtureContent();
  }
};

TEST_F(NoticeShotsTest, AMessageBoxAndTipsFitAndDrawOnSquareWideAndVeryWideScreens) {
  struct Screen {
    int width, height;
    const char* name;
  };
  for (Screen screen : {Screen{1024, 768, "notices_1024x768"}, Screen{1280, 720, "notices_1280x720"},
                        Screen{1680, 720, "notices_1680x720"}}) {
    // Adds the size's name to a failure inside the loop, whose checks otherwise name only the
    // widget.
    SCOPED_TRACE(screen.name);
    Launch(screen.width, screen.height);
    // No map behind the scene: its window manager opens no map windows of its own.
    GameManager::Instance()->SetCurSceneManager(nullptr);
    mGame->GetEngine().GetWorld().LoadScene("NoticeShowcase");
    Steps(40);
    MessageBoxLogic::OpenOKCancelBox(
        "Leave the camp for the night? The fire will go out and the [F2B441]stores[-] stay "
        "locked until you return.",
        "Leave camp", nullptr, nullptr, "Leave", "Stay");
    SystemTipRootLogic::ShowTips("Your backpack is full");
    SystemTipRootLogic::ShowTips("It is getting dark");
    Steps(36);
    // Without this, a box that never opened would pass the bounds checks below, which only see
    // widgets that are listed.
    ASSERT_FALSE(FindWidget("MessageBoxUIRoot/Frame/Buttons/Yes").is_null());
    nlohmann::json ui = Ui();
    for (const auto& widget : ui["widgets"]) {
      std::string path = widget["path"].get<std::string>();
      // Shadows and dimmers are exempt, so they may reach past the screen's edges.
      if (path.find("/Shadow") != std::string::npos || path.find("/Dimmer") != std::string::npos) continue;
      const auto& r = widget["rect"];
      EXPECT_GE(r[0].get<float>(), 0) << path;
      EXPECT_GE(r[1].get<float>(), 0) << path;
      // Rectangles are x, y, width, height; at 1280 wide a right edge of 1280.5 passes and 1281
      // fails, while the left and top get no such slack.
      EXPECT_LE(r[0].get<float>() + r[2].get<float>(), screen.width + 0.5f) << path;
      EXPECT_LE(r[1].get<float>() + r[3].get<float>(), screen.height + 0.5f) << path;
    }
    auto shot = Shot(screen.name);
    EXPECT_LE(shot["drawCalls"].get<int>(), 200);
    EXPECT_EQ(State()["errors"].get<int>(), 0);
  }
}

}  // namespace
}  // namespace play
