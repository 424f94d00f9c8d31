// The player's clips through the engine's animator, as the body receives their motion: the unarmed run carries it
// at its speed, speeding up to it never outruns it, standing still does not move it, and the climb lifts it onto the
// ledge.

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>

using namespace engine;

namespace {

/// Takes the root motion as the player does: the movement only, never the turn.
class MotionTaker : public Component {
 public:
  void OnRootMotion() override { taken += GetObject().GetComponent<Animator>()->DeltaPosition(); }
  Vec3 taken{0.0f};
};

constexpr float kLedge = 2.45f;  // metres the climb clip rises: the height at which its hands grip

class PlayerRootMotionTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Resources::SetContentRoot(FOGBOUND_CONTENT_DIR);
    Resources::ClearCache();
    RegisterAnimationComponents();
    mEngine->AddSystem(AnimationSystem::Instance());
    mPlayer = World().CreateObject("Player");
    mPlayer->SetActive(false);
    mAnimator = mPlayer->AddComponent<Animator>();
    mAnimator->Controller = "Animators/Player";
    mAnimator->Clips = "Models/Characters/Humanoid";
    mPlayer->SetActive(true);
  }
  void TearDown() override {
    mEngine->RemoveSystem(AnimationSystem::Instance());
    EngineFixture::TearDown();
  }

  Object* mPlayer = nullptr;
  Animator* mAnimator = nullptr;
};

TEST_F(PlayerRootMotionTest, TheUnarmedRunCarriesTheBodyAtItsSpeedAndStandingDoesNot) {
  auto* taker = mPlayer->AddComponent<MotionTaker>();
  Steps(60);
  EXPECT_LT(glm::length(taker->taken), 0.01f) << "idle must not drift";
  mAnimator->SetFloat("Forward", 1.0f);
  Steps(30);
  Vec3 start = taker->taken;
  Steps(120);  // two seconds, across several loops of the run
  Vec3 travel = taker->taken - start;
  EXPECT_NEAR(travel.z / 2.0f, 5.0f, 0.3f);
  EXPECT_NEAR(travel.x, 0.0f, 0.05f) << "the run goes straight ahead";
  EXPECT_LT(glm::length(mPlayer->Position()), 1e-4f) << "a taker of root motion moves the body itself";
}

TEST_F(PlayerRootMotionTest, SpeedingUpFromIdleNeverOutrunsTheRun) {
  constexpr float kRunSpeed = 5.0f;  // metres a second the run clip travels
  constexpr float kMargin = 0.5f;
  constexpr int kRampFrames = 10;
  auto* taker = mPlayer->AddComponent<MotionTaker>();
  Steps(20);
  float fastest = 0;
  for (int frame = 1; frame <= kRampFrames + 60; ++frame) {
    mAnimator->SetFloat("Forward", std::min(1.0f, static_cast<float>(frame) / kRampFrames));
    Vec3 before = taker->taken;
    Steps(1);
    fastest = std::max(fastest, glm::length(taker->taken - before) / Time::kStep);
  }
  EXPECT_LT(fastest, kRunSpeed + kMargin) << "the blend's clips must stay in step as it speeds up";
  EXPECT_GT(fastest, kRunSpeed - kMargin) << "and reach the run";
}

TEST_F(PlayerRootMotionTest, TheClimbRisesOntoTheLedgeAndStandsOnItsTopByEightTenths) {
  Steps(5);
  mAnimator->SetBool("JumpHigh", true);
  Steps(12);
  ASSERT_TRUE(mAnimator->CurrentStateInfo(0).IsName("FreeState.JumpHigh"));
  mAnimator->SetBool("JumpHigh", false);
  while (mAnimator->CurrentStateInfo(0).IsName("FreeState.JumpHigh") &&
         mAnimator->CurrentStateInfo(0).normalizedTime < 0.8f)
    Steps(1);
  EXPECT_NEAR(mPlayer->Position().y, kLedge, 0.15f) << "on top by 0.8";
  EXPECT_GT(mPlayer->Position().z, 0.4f) << "and over the edge";
  Steps(60);
  EXPECT_TRUE(mAnimator->CurrentStateInfo(0).IsName("Base Layer.FreeState_Grounded"));
  EXPECT_NEAR(mPlayer->Position().y, kLedge, 0.05f);
}

}  // namespace
