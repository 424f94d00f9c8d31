/*
 * Runs the player through real steps and checks where the body ends up: walking by stick, jumping,
 * climbing walls and walking to a target. Input is set once and then acts over many steps, so the
 * tests judge positions within tolerances. Ten steps come first so that the player settles on the
 * floor.
 */
#include "tests/game/characters/PlayerFixture.h"

#include <algorithm>
#include <cmath>

using testing_support::PlayerFixture;

namespace {

class LocomotionTest : public PlayerFixture {
 protected:
  /// Runs steps and keeps the lowest and highest the feet reached.
  void Run(int steps) {
    // Sampled after each step, since a dip through the floor or the top of a jump would not show
    // in the final position.
    for (int i = 0; i < steps; ++i) {
      Steps(1);
      mLowest = std::min(mLowest, Position().y);
      mHighest = std::max(mHighest, Position().y);
    }
  }
  // Start values beyond any real height, so the first sample replaces both.
  float mLowest = 1e9f;
  float mHighest = -1e9f;
};

TEST_F(LocomotionTest, TheStickWalksThePlayerWhereItPointsSeenFromTheCamera) {
  // The camera looks along +x, so pushing the stick up sends the player along +x, turning it round from +z.
  MakeCamera(90.0f);
  MakePlayer();
  Run(10);
  Stick(0.0f, 1.0f);
  // Three seconds at 5 m/s would be 15 m; the 6 m asked for below leave room for turning and
  // speeding up.
  Run(180);
  engine::Vec3 at = Position();
  EXPECT_GT(at.x, 6.0f);
  EXPECT_LT(std::fabs(at.z), at.x * 0.3f);
  EXPECT_NEAR(engine::DeltaAngle(mRoot->EulerAngles().y, 90.0f), 0.0f, 10.0f);
  EXPECT_NEAR(glm::length(mPlayer->mRigidbody->Velocity()), 5.0f, 0.6f);  // the run clip's own pace
  EXPECT_GT(mLowest, -0.05f);

  // Let go: the clips' root motion winds down and the player stands.
  Stick(0.0f, 0.0f);
  Run(60);
  engine::Vec3 stopped = Position();
  Run(30);
  EXPECT_LT(glm::length(Position() - stopped), 0.05f);
  EXPECT_GT(mLowest, -0.05f);
}

TEST_F(LocomotionTest, AJumpLeavesTheFloorAndLandsOnIt) {
  MakeCamera(0.0f);
  MakePlayer();
  Run(10);
  mInput->SetJump(true);
  Run(120);
  EXPECT_GT(mHighest, 0.1f);
  EXPECT_GT(mLowest, -0.05f);
  EXPECT_NEAR(Position().y, 0.0f, 0.05f);
  EXPECT_TRUE(mPlayer->mIsGrounded);
  EXPECT_EQ(mPlayer->CurMovingAnimatorState(), PLAYER_MOVING_ANIMATOR_STATE::GROUNDED);
  EXPECT_FLOAT_EQ(mPlayer->mGroundCheckDistance, mPlayer->mOrigGroundCheckDistance);  // restored after the fall
  EXPECT_FALSE(mPlayer->mRigidbody->IsKinematic());
}

struct WallCase {
  const char* what;
  int layer;
  float top;  // metres above the floor
  bool climbs;
};

TEST_F(LocomotionTest, AJumpAtAWallClimbsOnlyALowEnoughWallOfTheWallLayer) {
  const WallCase cases[] = {
      {"a 3 m wall", kWallLayer, 3.0f, true},
      {"a 3.4 m wall", kWallLayer, 3.4f, true},
      {"a 4 m wall is too high", kWallLayer, 4.0f, false},
      {"a wall of another layer", 14, 3.0f, false},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the floor too, so it is built again, and the extremes are reset so no case inherits
    // the heights of the one before.
    World().Clear();
    mLowest = 1e9f;
    mHighest = -1e9f;
    Box("Floor", {0, -0.5f, 0}, {200, 1, 200}, kFloorLayer);
    // Centred at half its height, so its upper edge lies at c.top. With depth 3 around z = 3 the
    // near face is at 1.5, which is why a climber must end beyond 1.6.
    Box("Wall", {0, c.top / 2, 3.0f}, {6, c.top, 3}, c.layer);  // its face 1.5 m ahead of the player
    MakeCamera(0.0f);
    MakePlayer();
    Run(10);
    mInput->SetJump(true);
    Run(150);
    if (c.climbs) {
      EXPECT_NEAR(Position().y, c.top, 0.1f);
      EXPECT_GT(Position().z, 1.6f);
      EXPECT_FALSE(mPlayer->mRigidbody->IsKinematic());
    } else {
      EXPECT_NEAR(Position().y, 0.0f, 0.05f);
      EXPECT_LT(Position().z, 1.5f);
    }
    EXPECT_GT(mLowest, -0.05f);
  }
}

TEST_F(LocomotionTest, AWalkToATargetArrivesCallsBackOnceAndStops) {
  MakeCamera(0.0f);
  MakePlayer();
  Run(10);
  int arrived = 0;
  mPlayer->MoveTo({3.0f, 0.0f, 6.0f}, 0.5f, [&arrived] { ++arrived; });
  EXPECT_TRUE(mPlayer->IsAutoMoving());
  Run(240);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(mPlayer->IsAutoMoving());
  engine::Vec3 at = Position();
  EXPECT_LT(glm::length(engine::Vec3(at.x - 3.0f, 0.0f, at.z - 6.0f)), 1.0f);
  Run(30);
  EXPECT_LT(glm::length(Position() - at), 0.05f);
  EXPECT_GT(mLowest, -0.05f);
}

TEST_F(LocomotionTest, TheStickTakesControlBackFromAWalkWithoutItsCallback) {
  MakeCamera(0.0f);
  MakePlayer();
  Run(10);
  int arrived = 0;
  // At 20 m the target is far out of reach in the 30 steps before the stick takes over, so
  // arriving cannot explain the end of the walk.
  mPlayer->MoveTo({0.0f, 0.0f, 20.0f}, 0.5f, [&arrived] { ++arrived; });
  Run(30);
  Stick(1.0f, 0.0f);
  Run(2);
  EXPECT_FALSE(mPlayer->IsAutoMoving());
  Stick(0.0f, 0.0f);
  Run(120);
  EXPECT_EQ(arrived, 0);
  // Staying short of 15 m shows that the walk does not resume once the stick is let go.
  EXPECT_LT(Position().z, 15.0f);
}

}  // namespace
