/*
 * Exercises touch input, dragging and layout in a scene named Showcase, which replaces the one the
 * game starts with. Each test goes through LaunchShowcase, then sends finger input or reads widget
 * rectangles, and ends by checking that the error count in State() is still zero.
 */
#include "engine/object/World.h"
#include "tests/play/PlayFixture.h"

namespace play {
namespace {

// The widget showcase is a test scene beside the shipped content: the game starts as usual, then swaps to it.
class ShowcaseTest : public PlayFixture {
 protected:
  // The fixture content is chosen after the base set-up and before any test calls Launch.
  void SetUp() override {
    PlayFixture::SetUp();
    UseFixtureContent();
  }
  // LoadScene needs the running engine, so it follows Launch; one step then passes before a test
  // looks for the scene's widgets.
  void LaunchShowcase(int width = 1280, int height = 720) {
    Launch(width, height);
    mGame->GetEngine().GetWorld().LoadScene("Showcase");
    Steps(1);
  }
  std::string StatusText() { return FindWidget("Frame/Status")["text"].get<std::string>(); }
  // A rect holds left, top, width and height, so index 1 is the top edge. A row that isn't found
  // gives -1, which the ASSERT_GT on the starting position rejects.
  float RowTop(const std::string& row) {
    auto widget = FindWidget("List/View/Content/" + row);
    return widget.is_null() ? -1.0f : widget["rect"][1].get<float>();
  }
};

TEST_F(ShowcaseTest, AButtonTapsWhileAnotherFingerScrollsTheListAllPaused) {
  LaunchShowcase();
  Steps(5);
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f) << "the window pauses the game";
  float before = RowTop("2");
  ASSERT_GT(before, 0);

  // Finger 0 drags the list upwards; halfway, finger 1 taps the button.
  auto row = FindWidget("List/View/Content/3");
  float x = row["rect"][0].get<float>() + 40, y = row["rect"][1].get<float>() + 20;
  PressAt(x, y, 0);
  // Finger 0 climbs 180 in six moves and stays down during the other finger's tap, then goes on to
  // 300 before its release.
  for (int i = 1; i <= 6; ++i) MoveTo(x, y - i * 30.0f, 0);
  Tap("TapButton", 1);
  for (int i = 7; i <= 10; ++i) MoveTo(x, y - i * 30.0f, 0);
  Release(0);
  Steps(30);
  EXPECT_EQ(StatusText(), "Tapped 1 time");
  float after = RowTop("2");
  // The finger travels 300 but the row need only rise by more than 100, so the exact scrolling
  // distance is left open.
  EXPECT_LT(after, before - 100.0f) << "the list scrolled with the finger";

  // A count of exactly 2 shows that the drag added no tap of its own and left the button working.
  Tap("TapButton");
  EXPECT_EQ(StatusText(), "Tapped 2 times");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(ShowcaseTest, AnItemDraggedOntoASlotLandsThereAndOneDroppedOnNothingGoesHome) {
  LaunchShowcase();
  Steps(5);
  auto axe = FindWidget("Frame/Axe");
  auto slot = FindWidget("Frame/SlotB");
  ASSERT_FALSE(axe.is_null());
  ASSERT_FALSE(slot.is_null());
  auto centre = [](const nlohmann::json& w) {
    return std::pair{w["rect"][0].get<float>() + w["rect"][2].get<float>() / 2,
                     w["rect"][1].get<float>() + w["rect"][3].get<float>() / 2};
  };
  auto [ax, ay] = centre(axe);
  auto [sx, sy] = centre(slot);
  Drag(ax, ay, sx, sy, 12);
  EXPECT_EQ(StatusText(), "Axe is in SlotB");
  // The path matters here: the axe must now be found under SlotB, not merely be drawn over it.
  EXPECT_FALSE(FindWidget("SlotB/Axe").is_null());

  auto berries = FindWidget("Frame/Berries");
  auto [bx, by] = centre(berries);
  Drag(bx, by, 20, 20, 8);  // onto the dimmed backdrop: no slot
  EXPECT_FALSE(FindWidget("Frame/Berries").is_null()) << "it stays where it was";
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(ShowcaseTest, TheWindowFitsAndDrawsWithinBudgetOnWideAndSquareScreens) {
  struct Screen {
    int width, height;
    const char* name;
  };
  // The shapes are 16:9, 4:3 and 21:9, and each starts the game anew at its own size.
  for (Screen screen : {Screen{1280, 720, "showcase_1280x720"}, Screen{1024, 768, "showcase_1024x768"},
                        Screen{1680, 720, "showcase_1680x720"}}) {
    LaunchShowcase(screen.width, screen.height);
    Steps(10);
    // Every widget lies wholly on screen (the listing is kept: a loop over a temporary's member would dangle).
    nlohmann::json ui = Ui();
    ASSERT_FALSE(ui["widgets"].empty());
    for (const auto& widget : ui["widgets"]) {
      std::string path = widget["path"].get<std::string>();
      // Shadows and dimmers are exempt from the bounds check.
      if (path.find("/Shadow") != std::string::npos || path.find("/Dimmer") != std::string::npos) continue;
      if (path.find("/List/View/Content/") != std::string::npos) continue;  // rows scroll under the clip
      const auto& r = widget["rect"];
      EXPECT_GE(r[0].get<float>(), 0) << screen.name << " " << path;
      EXPECT_GE(r[1].get<float>(), 0) << screen.name << " " << path;
      // Left plus width gives the right edge; the extra half unit allows for rounding, so 1280.4
      // passes on a 1280 screen.
      EXPECT_LE(r[0].get<float>() + r[2].get<float>(), screen.width + 0.5f) << screen.name << " " << path;
      EXPECT_LE(r[1].get<float>() + r[3].get<float>(), screen.height + 0.5f) << screen.name << " " << path;
    }
    auto shot = Shot(screen.name);
    // The budgets apply to each picture separately, not to the three together.
    EXPECT_LE(shot["triangles"].get<int>(), 40000) << screen.name;
    EXPECT_LE(shot["drawCalls"].get<int>(), 200) << screen.name;
    EXPECT_EQ(State()["errors"].get<int>(), 0);
  }
}

}  // namespace
}  // namespace play
