/*
 * Plays touches on the on-screen stick and reads the result from the player's input component,
 * which is where the stick delivers its axes. A touch queued with Down, Move or Up takes effect in
 * the following Steps, so each gesture is interleaved with frames. The stick follows one finger at
 * a time and holds that finger's id until it is lifted or the movement is ended from code.
 */
#include "engine/widget/WidgetTweenPosition.h"
#include "game/characters/player/MainPlayerInputCtl.h"
#include "game/ui/JoyStickLogic.h"
#include "tests/game/ui/HudFixture.h"

#include <cmath>

using namespace engine;

namespace {

class JoyStickTest : public testing_support::HudFixture {
 protected:
  static constexpr Vec2 kStickCentre{-300.0f, -150.0f};

  void SetUp() override {
    HudFixture::SetUp();
    mInput = World().CreateObject("Player")->AddComponent<MainPlayerInputCtl>();
    // The box reaches 120 units each way from its centre, so every press point used in these tests
    // lands on it.
    Object* area = MakeBox("JoyStick", nullptr, kStickCentre, {240, 240});
    Object* knob = World().CreateObject("Knob", area);
    knob->AddComponent<WidgetTweenPosition>()->SetEnabled(false);
    Object* ring = World().CreateObject("Ring", area);
    mStick = area->AddComponent<JoyStickLogic>();
    mStick->insideCircle = knob;
    mStick->outSideCircle = ring;
    Steps(1);  // the stick finds the player's input on its first frame
  }

  // Both components belong to objects in the world; these pointers are only set once SetUp has
  // run.
  MainPlayerInputCtl* mInput = nullptr;
  JoyStickLogic* mStick = nullptr;
};

// An axis is the offset divided by the radius of 100. The drag (300, 400) is 500 long, so it is
// first shortened to (60, 80) and gives 0.6 and 0.8.
TEST_F(JoyStickTest, DragsGiveAxesOfTheKnobsOffsetOverTheRadiusAndStopAtTheRing) {
  struct Case {
    Vec2 drag;  // units from the press point
    float horizon, vertical;
  } cases[] = {
      {{50, 0}, 0.5f, 0.0f},    {{0, -25}, 0.0f, -0.25f},
      {{60, 80}, 0.6f, 0.8f},   {{300, 400}, 0.6f, 0.8f},  // far outside the ring: on the circle of radius 100
      {{-500, 0}, -1.0f, 0.0f},
  };
  // Pressing off centre tells the two origins apart: measured from the box's centre, the drag (50,
  // 0) would give 0.7 and 0.1.
  Vec2 press = kStickCentre + Vec2(20.0f, 10.0f);  // the stick floats: the press point is its centre
  for (const Case& c : cases) {
    Down(0, press);
    Steps(1);
    Move(0, press + c.drag);
    Steps(2);
    EXPECT_TRUE(mInput->IsJoyStickPress());
    EXPECT_NEAR(mInput->HorizonRaw(), c.horizon, 1e-3f) << c.drag.x << "," << c.drag.y;
    EXPECT_NEAR(mInput->VerticalRaw(), c.vertical, 1e-3f) << c.drag.x << "," << c.drag.y;
    EXPECT_LE(std::hypot(mInput->HorizonRaw(), mInput->VerticalRaw()), 1.0f + 1e-4f);
    Up(0, press + c.drag);
    Steps(1);
    // Free at once, although the knob still glides home.
    EXPECT_FALSE(mInput->IsJoyStickPress());
    EXPECT_EQ(mInput->HorizonRaw(), 0.0f);
    EXPECT_EQ(mInput->VerticalRaw(), 0.0f);
    // -1 means no finger is held, which the next pass needs for its press to be taken.
    EXPECT_EQ(mStick->TouchID(), -1);
  }
}

TEST_F(JoyStickTest, ASecondFingerNeitherMovesNorFreesTheStick) {
  Vec2 press = kStickCentre;
  Down(0, press);
  Steps(1);
  Move(0, press + Vec2(40, 0));
  Steps(2);
  // Had the stick followed this finger, the axes would read -0.8 and 0.6.
  Down(1, press + Vec2(-80, 60));  // a second finger on the same stick
  Steps(1);
  Up(1, press + Vec2(-80, 60));
  Steps(1);
  EXPECT_TRUE(mInput->IsJoyStickPress());
  EXPECT_NEAR(mInput->HorizonRaw(), 0.4f, 1e-3f);
  EXPECT_NEAR(mInput->VerticalRaw(), 0.0f, 1e-3f);
  EXPECT_EQ(mStick->TouchID(), 0);
  Up(0, press + Vec2(40, 0));
  Steps(1);
  EXPECT_FALSE(mInput->IsJoyStickPress());
}

TEST_F(JoyStickTest, TapGivesNoAxesAndReportsTheStepAndTheTutorialsEndMoveFreesTheFinger) {
  int fired = 0;
  TutorialManager::CurStep() = TUTORIAL_STEP::SHOW_JOY_STICK;
  mStick->RegisterTutorialEvent([&](bool) { ++fired; });
  Down(0, kStickCentre);
  Steps(2);
  // The step is reported while the finger is still down, without any drag.
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(mInput->IsJoyStickPress());
  EXPECT_EQ(mInput->HorizonRaw(), 0.0f);
  EXPECT_EQ(mInput->VerticalRaw(), 0.0f);

  mStick->EndMove();  // a tutorial step stops the player
  // The finger has not left the screen. Without the release by EndMove, this drag would give a
  // horizontal axis of 0.6.
  Move(0, kStickCentre + Vec2(60, 0));
  Steps(2);
  EXPECT_FALSE(mInput->IsJoyStickPress());
  EXPECT_EQ(mInput->HorizonRaw(), 0.0f);
  Up(0, kStickCentre + Vec2(60, 0));
  Steps(1);
  EXPECT_EQ(fired, 1);
}

}  // namespace
