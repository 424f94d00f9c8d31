/*
 * Tests timed changes of values and objects: exact ends, delays, completion callbacks, killing,
 * ownership, time scale and the easing curves. The fixture registers a tween system with the
 * engine, so tweens advance when a test calls Steps, and assertions count whole steps. Setters and
 * callbacks write into locals of the test or into the shared event list, which shows what ran and
 * in which order.
 */
#include "engine/tween/Tweens.h"

#include "engine/object/Object.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Turns durations into step counts: a tween of 0.5 seconds takes 30 steps.
constexpr int kStepsPerSecond = 60;

class TweensTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mTweens = std::make_unique<Tweens>();
    mEngine->AddSystem(*mTweens);
  }
  // The tween system leaves the engine before it is destroyed, and the fixture's own parts go last
  // because the engine is needed for the removal.
  void TearDown() override {
    mEngine->RemoveSystem(*mTweens);
    mTweens.reset();
    EngineFixture::TearDown();
  }
  Tweens& T() { return *mTweens; }

  std::unique_ptr<Tweens> mTweens;
  // Filled by callbacks, so its order is the order in which tweens completed.
  std::vector<std::string> mEvents;
};

TEST_F(TweensTest, AFloatReachesItsEndExactlyAndCompletesOnce) {
  float value = -1.0f;
  int done = 0;
  TweenHandle handle = T().Float(
      0.0f, 10.0f, 0.5f, [&](float v) { value = v; }, TweenOptions().OnComplete([&] { ++done; }));
  Steps(kStepsPerSecond / 4);
  // 15 of 30 steps are done, which is half way from 0 to 10.
  EXPECT_NEAR(value, 5.0f, 1e-3f);
  EXPECT_TRUE(T().IsActive(handle));
  Steps(kStepsPerSecond / 4);
  // Compared exactly: the last step has to land on the end value itself, without the rounding of
  // the fractions before it.
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(T().IsActive(handle));
  Steps(5);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(T().ActiveCount(), 0u);
}

TEST_F(TweensTest, ALongTweenEndsOnExactlyItsLastStep) {
  bool done = false;
  T().Float(
      0, 1, 10.0f, [](float) {}, TweenOptions().Unscaled().OnComplete([&] { done = true; }));
  // A sixtieth of a second has no exact binary form, so 600 additions gather rounding error. The
  // tween may neither finish at step 599 nor need step 601.
  Steps(10 * kStepsPerSecond - 1);
  EXPECT_FALSE(done);
  Steps(1);
  EXPECT_TRUE(done);
}

TEST_F(TweensTest, ZeroDurationCompletesInsideTheCallAndADelayWaitsFirst) {
  Object* camera = World().CreateObject("Camera");
  int done = 0;
  T().MoveLocal(camera, {1, 2, 3}, 0.0f, TweenOptions().OnComplete([&] { ++done; }));
  // No step has run since the call, so both the move and the callback happened inside it.
  EXPECT_EQ(camera->LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(done, 1);

  Color tint;
  T().Colour(
      {1, 0, 0, 1}, {0, 0, 1, 0}, 0.0f, [&](const Color& c) { tint = c; }, TweenOptions().Delay(0.5f));
  // The delay of 0.5 seconds is 30 steps. After 29 the colour is untouched, and the 30th applies
  // the end colour at once because the duration is zero.
  Steps(kStepsPerSecond / 2 - 1);
  EXPECT_EQ(tint, Color()) << "nothing set during the delay";
  Steps(1);
  EXPECT_EQ(tint, Color(0, 0, 1, 0));
}

TEST_F(TweensTest, CompletionCallbacksChainObjectTweensThatStartFromWhereTheObjectIs) {
  Object* door = World().CreateObject("Door");
  Ref<Object> ref = door;
  T().Move(ref, {0, 0, 4}, 0.25f, TweenOptions().Eased(Ease::OutQuad).OnComplete([&] {
    mEvents.push_back("moved");
    // The target is worked out when the callback runs, with the door already at (0, 0, 4). It lies
    // 10 units along x from there, so the door ends up facing (1, 0, 0).
    T().LookAt(ref, ref->Position() + Vec3(10, 0, 0), 0.25f,
               TweenOptions().OnComplete([&] { mEvents.push_back("turned"); }));
  }));
  // 8 of 15 steps give t = 0.533, and 1 - 0.467 * 0.467 = 0.78 puts the door at about z = 3.1.
  Steps(8);
  EXPECT_GT(door->Position().z, 2.0f) << "out-quad is past half way at half time";
  Steps(7);
  EXPECT_EQ(door->Position(), Vec3(0, 0, 4));
  EXPECT_EQ(mEvents, std::vector<std::string>{"moved"});
  Steps(kStepsPerSecond / 4);
  EXPECT_EQ(mEvents, (std::vector<std::string>{"moved", "turned"}));
  Vec3 forward = door->Forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
  EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
}

TEST_F(TweensTest, KillStopsWithoutCompletingAndKillAllInsideACallbackIsSafe) {
  float a = 0, b = 0, c = 0;
  int completions = 0;
  TweenHandle first = T().Float(
      0, 1, 1.0f, [&](float v) { a = v; }, TweenOptions().OnComplete([&] { ++completions; }));
  T().Float(0, 1, 1.0f, [&](float v) { b = v; });
  Steps(kStepsPerSecond / 2);
  // Kill also clears the caller's handle to id 0, so the second call has no tween left to name.
  T().Kill(first);
  T().Kill(first);  // twice is harmless
  EXPECT_EQ(first.id, 0u);
  float aWhenKilled = a;

  // A callback that kills every tween, then starts one, as the camera does entering a workshop.
  T().Float(
      0, 1, 0.1f, [](float) {}, TweenOptions().OnComplete([&] {
        // This runs while a step is still completing a tween. The tween started right after
        // KillAll must not be swept away with the others.
        T().KillAll();
        T().Float(0, 1, 0.1f, [&](float v) { c = v; });
      }));
  Steps(kStepsPerSecond);
  EXPECT_EQ(a, aWhenKilled);
  EXPECT_EQ(completions, 0);
  // It had run 30 steps and gets about 6 more before the callback kills it, so it stops near 0.6.
  EXPECT_LT(b, 1.0f) << "killed by KillAll before its end";
  EXPECT_EQ(c, 1.0f) << "the tween started after KillAll runs";
  EXPECT_EQ(T().ActiveCount(), 0u);
}

TEST_F(TweensTest, TweensDieWithTheirOwnerOrTheirObject) {
  Object* owner = World().CreateObject("Owner");
  Object* moved = World().CreateObject("Moved");
  float value = 0;
  int completions = 0;
  // A float tween has no object of its own, so Owner names the one it dies with. The move below
  // depends on the object it moves.
  T().Float(
      0, 1, 0.5f, [&](float v) { value = v; }, TweenOptions().Owner(owner).OnComplete([&] { ++completions; }));
  T().Move(moved, {5, 0, 0}, 0.5f, TweenOptions().OnComplete([&] { ++completions; }));
  Steps(kStepsPerSecond / 4);
  // Both tweens are half way here. Their end must be silent: no further values and no completion.
  World().Destroy(owner);
  World().Destroy(moved);
  float valueAtDeath = value;
  Steps(kStepsPerSecond);
  EXPECT_EQ(value, valueAtDeath);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(T().ActiveCount(), 0u);
}

TEST_F(TweensTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
  float scaled = 0, unscaled = 0;
  T().Float(
      0, 1, 0.5f, [&](float v) { scaled = v; }, TweenOptions().Delay(0.1f));
  T().Float(
      0, 1, 0.5f, [&](float v) { unscaled = v; }, TweenOptions().Delay(0.1f).Unscaled());
  // At scale 0 the scaled tween's delay stands still as well as its run. The unscaled one needs
  // 0.1 + 0.5 seconds, 36 steps, and finishes within the 60.
  Time::SetTimeScale(0.0f);
  Steps(kStepsPerSecond);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(unscaled, 1.0f);
  Time::SetTimeScale(1.0f);
  Steps(kStepsPerSecond);
  EXPECT_EQ(scaled, 1.0f);
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndJoinsItsEnds) {
  // Walks the enum by number, so a curve is covered when its value lies between Linear and
  // OutElastic.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutElastic); ++e) {
    auto ease = static_cast<Ease>(e);
    EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f) << e;
    EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f) << e;
    // Input beyond 1 is held at the end, so a step that overshoots the duration still yields the
    // final value.
    EXPECT_EQ(ApplyEase(ease, 2.0f), 1.0f) << e;
    // Just inside each end the curve must be close to its end value, which catches a formula that
    // jumps there.
    EXPECT_NEAR(ApplyEase(ease, 0.001f), 0.0f, 0.03f) << e;
    EXPECT_NEAR(ApplyEase(ease, 0.999f), 1.0f, 0.03f) << e;
  }
  struct Case {
    Ease ease;
    float half;
  };
  // At 0.5, InQuad gives 0.5 * 0.5 = 0.25 and OutQuad mirrors it to 0.75. The in-out curves are
  // symmetric and pass through 0.5.
  const Case halves[] = {{Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},
                         {Ease::InOutQuad, 0.5f}, {Ease::InCubic, 0.125f},  {Ease::OutCubic, 0.875f},
                         {Ease::InOutSine, 0.5f}, {Ease::InOutCubic, 0.5f}, {Ease::InOutBack, 0.5f}};
  for (const Case& c : halves) EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, 1e-5f) << static_cast<int>(c.ease);
  // An eased value may leave the range between start and end on its way, so a setter has to cope
  // with that.
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.0f) << "overshoots";
}

}  // namespace
