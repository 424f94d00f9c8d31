// The tutorial's overlay on the shipped template: the mask blades round a hole, the tip beside it on each side, and
// the wait before a tap on the overlay counts.

#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/ui/TutorialUIRootLogic.h"
#include "tests/game/ui/HudFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Opens the overlay through its static calls and reads the positions it gives its parts. These are
// in units from the middle of the screen, with y pointing up.
class TutorialOverlayTest : public testing_support::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    ShippedWindows();
  }
  TutorialUIRootLogic* Overlay() { return TutorialUIRootLogic::Instance(); }
  /// Opens the position form with a hole at the screen's middle, laid out.
  void OpenHole(int width, int height, const std::string& text, SCREEN_DIRECTION side, bool mask = true) {
    TutorialUIRootLogic::ShowTutorialPos(Vec3(0.0f), width, height, text, side, false, mask, true);
    // The positions are read only after these frames, when the layout has been done.
    Steps(2);
    // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore wrap
    // it in ASSERT_NO_FATAL_FAILURE so as not to go on without an overlay.
    ASSERT_NE(Overlay(), nullptr);
  }
  static Vec2 At(const Ref<Object>& object) { return Vec2(object->LocalPosition()); }
};

TEST_F(TutorialOverlayTest, FourBladesCloseRoundTheHoleWhateverTheBladeSize) {
  struct Case {
    IVec2 blade;
    Vec2 left, right, top, bottom;
  };
  // The hole reaches 50 to each side and 30 up and down. The left blade stands at -(50 + 200 / 2)
  // = -150, and at 30 - 120 / 2 = -30 its top edge is level with the hole's; the others follow in
  // turn like a pinwheel. With 201 x 121 the half is 100 or 60 away from the hole but 101 or 61
  // along its side, so odd sizes shift by one.
  const Case cases[] = {
      {{200, 120}, {-150, -30}, {150, 30}, {-50, 90}, {50, -90}},
      {{201, 121}, {-150, -31}, {150, 31}, {-51, 90}, {51, -90}},
  };
  ASSERT_NO_FATAL_FAILURE(OpenHole(100, 60, "", SCREEN_DIRECTION::TOP));
  for (const Case& c : cases) {
    Overlay()->MaskSprite->SetSize(c.blade.x, c.blade.y);
    Overlay()->ScreenSizeChanged();  // a change of screen size lays them again with the blade's size of now
    EXPECT_EQ(At(Overlay()->LeftMaskTrans), c.left) << c.blade.x;
    EXPECT_EQ(At(Overlay()->RightMaskTrans), c.right) << c.blade.x;
    EXPECT_EQ(At(Overlay()->TopMaskTrans), c.top) << c.blade.x;
    EXPECT_EQ(At(Overlay()->BottomMaskTrans), c.bottom) << c.blade.x;
  }
  EXPECT_TRUE(Overlay()->Masking());
}

TEST_F(TutorialOverlayTest, TheTipStandsOnItsSideOfTheHoleAndAnEmptyTipHides) {
  ASSERT_NO_FATAL_FAILURE(OpenHole(100, 60, "Tap here.", SCREEN_DIRECTION::TOP));
  Sprite& card = *Overlay()->TipTextBottomSprite;
  // Whole-number halves, as in the positions expected below.
  int hw = card.Width() / 2, hh = card.Height() / 2;
  EXPECT_EQ(card.Width(), Overlay()->TipTextLabel->Width() + 40);
  EXPECT_EQ(card.Height(), Overlay()->TipTextLabel->Height() + 20);
  struct Case {
    SCREEN_DIRECTION side;
    Vec2 at;
  };
  // Half the card, half the hole and a gap of 20. A card of 200 x 40 would stand 170 to the side
  // and 70 up or down. The corner sides use both distances at once.
  const float x = hw + 50 + 20, y = hh + 30 + 20;
  const Case cases[] = {{SCREEN_DIRECTION::TOP, {0, y}},           {SCREEN_DIRECTION::BOTTOM, {0, -y}},
                        {SCREEN_DIRECTION::LEFT, {-x, 0}},         {SCREEN_DIRECTION::RIGHT, {x, 0}},
                        {SCREEN_DIRECTION::TOP_LEFT, {-x, y}},     {SCREEN_DIRECTION::BOTTOM_LEFT, {-x, -y}},
                        {SCREEN_DIRECTION::TOP_RIGHT, {x, y}},     {SCREEN_DIRECTION::BOTTOM_RIGHT, {x, -y}},
                        {static_cast<SCREEN_DIRECTION>(9), {0, 0}}};
  for (const Case& c : cases) {
    // The same text every time keeps the card's size, so the distances worked out above hold for
    // each side.
    ASSERT_NO_FATAL_FAILURE(OpenHole(100, 60, "Tap here.", c.side));
    EXPECT_EQ(Vec2(card.GetObject().LocalPosition()), c.at) << static_cast<int>(c.side);
    EXPECT_TRUE(card.GetObject().ActiveInHierarchy());
  }
  // Without text there is neither a label nor an empty card beside the hole.
  ASSERT_NO_FATAL_FAILURE(OpenHole(100, 60, "", SCREEN_DIRECTION::TOP));
  EXPECT_FALSE(card.GetObject().ActiveInHierarchy());
  EXPECT_FALSE(Overlay()->TipTextLabel->GetObject().ActiveInHierarchy());
}

TEST_F(TutorialOverlayTest, ATipThatWouldLeaveTheScreenIsPushedBackOntoIt) {
  // Unpushed, the card's lower edge would be at 200 + 40 + 20 = 260, already above the screen's
  // top edge at 240.
  TutorialUIRootLogic::ShowTutorialPos(Vec3(300.0f, 200.0f, 0.0f), 80, 80, "A tip that would hang off the corner.",
                                       SCREEN_DIRECTION::TOP_RIGHT, false, false, true);
  Steps(2);
  // The rectangle is its lower left corner followed by width and height, so x + z is the right
  // edge and y + w the top.
  Vec4 rect = Overlay()->TipTextBottomSprite->WorldRect();
  float halfW = UISpace::WidthUnits() / 2, halfH = UISpace::HeightUnits() / 2;
  EXPECT_LE(rect.x + rect.z, halfW);
  EXPECT_LE(rect.y + rect.w, halfH);
  EXPECT_GE(rect.x, -halfW);
  EXPECT_FALSE(Overlay()->Masking()) << "no mask asked for";
}

TEST_F(TutorialOverlayTest, ATapOnTheOverlayCountsOnlyAfterItsWait) {
  TutorialUIRootLogic::ShowChangePannelTutorial(nullptr, {}, 0, 0, "", SCREEN_DIRECTION::BOTTOM, false, true, true,
                                                false, false);
  Steps(2);
  int fired = 0;
  // The wait of two seconds counts from the registration, so the tap that follows directly is
  // ignored.
  Overlay()->RegisterTutorialEvent([&](bool) { ++fired; }, 2.0f);
  Overlay()->CheckTutorialEvent();
  Steps(60);
  Overlay()->CheckTutorialEvent();
  EXPECT_EQ(fired, 0) << "a second in";
  // 140 frames since the registration are about 2.33 s. Of the two taps after it only the first
  // counts, because a handler is used up once it has fired.
  Steps(80);
  Overlay()->CheckTutorialEvent();
  Overlay()->CheckTutorialEvent();
  EXPECT_EQ(fired, 1) << "past the wait, once";
  // A negative wait lets a tap count at once, without a single frame in between.
  Overlay()->RegisterTutorialEvent([&](bool) { ++fired; }, -1.0f);
  Overlay()->CheckTutorialEvent();
  EXPECT_EQ(fired, 2) << "no wait: the first tap";
}

}  // namespace
