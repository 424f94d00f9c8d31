// The character panel inside the back pack window, opened by touch at every screen shape: the figure is drawn,
// stays on screen, turns under the finger while the window holds the game still, and is kept for looking at.

#include "engine/object/Object.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/widget/UISpace.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/preview/FakeObjLogic.h"
#include "game/characters/preview/FakeObjRootLogic.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/ModelUIRootLogic.h"
#include "tests/play/PlayFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace play {
namespace {

// The limit for each wait on the way to the bag button. A wait ends as soon as its condition
// holds.
constexpr int kToTheHomeMap = 900;  // steps
// Serves both as a fixed pause and as the limit for the back pack to open.
constexpr int kSettle = 30;         // steps

class PreviewInBackPackTest : public PlayFixture, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  // A widget that is not found comes back as null JSON, and reading a bool out of that would
  // throw, so the null test has to come first.
  bool Touchable(const std::string& path) {
    auto widget = FindWidget(path);
    return !widget.is_null() && widget["touchable"].get<bool>();
  }
};

TEST_P(PreviewInBackPackTest, TheBackPackShowsTheTurnableFigure) {
  const ScreenShape& screen = GetParam();
  {
    // A returning player, so the tutorial leaves the bag button alone.
    engine::Prefs prefs(mHome.string());
    // The value is committed, and the Prefs object gone at the end of this block, before Launch()
    // starts the game on the same home folder.
    prefs.SetInt("IsTutorialFinish", 1);
    ASSERT_TRUE(prefs.Commit());
  }
  Launch(screen.width, screen.height);
  ASSERT_TRUE(Until([&] { return Touchable("Main"); }, kToTheHomeMap, "the title menu"));
  Tap("Main");
  // Both conditions are needed: the button to tap, and the player whose equipment the back pack
  // will show.
  ASSERT_TRUE(Until([&] { return ObjManager::MainPlayer() && Touchable("Begin"); }, kToTheHomeMap, "the greeting"));
  Tap("Begin");
  ASSERT_TRUE(Until([&] { return Touchable("BagBtn"); }, kToTheHomeMap, "the bag button"));
  Steps(kSettle);
  Tap("BagBtn");
  ASSERT_TRUE(Until([&] { return BackPackRootLogic::IsActive(); }, kSettle, "the back pack"));
  Steps(kSettle);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the back pack holds the game still";

  ModelUIRootLogic* panel = BackPackRootLogic::Instance()->PlayerModelUIRoot.Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->CurFakeObj(), nullptr) << "the window's redraw dressed the figure";
  engine::Object* figure = panel->CurFakeObj()->FakeObj();
  ASSERT_NE(figure, nullptr);
  // The path limits the check to the character part of the window. Asking for more than 10 keeps a
  // path that matches next to nothing from passing.
  EXPECT_GT(ExpectOnScreen(screen, "UIRoot/MenuUIRoot/BackPackRoot/Frame/Character/"), 10);

  auto picture = FindWidget("Character/Panel/Stage/E");
  ASSERT_FALSE(picture.is_null());
  EXPECT_TRUE(picture["touchable"].get<bool>());
  // The rect holds left, top, width and height, so a left of 100 and a width of 200 put the finger
  // at 200.
  float x = picture["rect"][0].get<float>() + picture["rect"][2].get<float>() / 2;
  float y = picture["rect"][1].get<float>() + picture["rect"][3].get<float>() / 2;
  float yaw = figure->LocalEulerAngles().y;
  float units = 50.0f;
  // The drag is given in pixels but the turn is measured in UI units. At a pixel scale of 1.5, 50
  // units are 75 pixels, and the expected angle stays the same on every screen.
  Drag(x, y, x + units * engine::UISpace::PixelScale(), y, 8);
  // One unit to the right takes one degree off the yaw. From 10 degrees the figure ends at -40,
  // which may read as 320: 320 - 10 + 50 is 360, and the remainder turns that into 0.
  EXPECT_NEAR(std::remainder(figure->LocalEulerAngles().y - yaw + units, 360.0f), 0.0f, 0.5f)
      << "a drag to the right turns the figure's front to the right, paused or not";

  Shot(std::string("backpack_preview_") + screen.name);
  // Read after Shot(), so that a frame has been drawn with the turned figure.
  engine::Picture drawn = engine::Screenshot::ReadRenderTexture(*panel->GetFakeObjRoot()->ModelPic());
  int covered = 0;
  for (int py = 0; py < drawn.size.y; ++py)
    for (int px = 0; px < drawn.size.x; ++px) covered += drawn.At(px, py).a > 0.5f;
  // The limit scales with the picture: at 512 by 512 it is 6553 pixels.
  EXPECT_GT(covered, drawn.size.x * drawn.size.y / 40) << "the figure is drawn into the picture";
  EXPECT_EQ(State()["errors"].get<int>(), 0) << screen.name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreenShape, PreviewInBackPackTest, ::testing::ValuesIn(kScreenShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                           // GoogleTest builds the test's name from this, so each shape's name
                           // must be unique and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace play
