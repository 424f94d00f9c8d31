// The scenery's dressing: curves drawn into a line, scrolling textures, particles under a pause, gulls and the
// drawing board's strokes.

#include "engine/animation/ClipPlayer.h"
#include "engine/object/World.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/world/Bezier.h"
#include "game/world/env/BezierLine.h"
#include "game/world/env/Painting.h"
#include "game/world/env/RealTimeParticle.h"
#include "game/world/env/Seagull.h"
#include "game/world/env/UVmove.h"
#include "game/world/env/UVmovesky.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec3;

class EnvDressingTest : public testing_support::EngineFixture {
 protected:
  // The time scale is global, so a test that pauses the game would otherwise freeze the next one.
  // The world is emptied before the base class takes the engine down.
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    World().Clear();
    EngineFixture::TearDown();
  }
  engine::Object* Point(const Vec3& at) {
    engine::Object* object = World().CreateObject("Point");
    object->SetPosition(at);
    return object;
  }
};

TEST_F(EnvDressingTest, SevenControlPointsDrawTwoCurvesOfFiftyAndIgnoreTheSeventh) {
  engine::Object* object = World().CreateObject("Curve");
  auto* line = object->AddComponent<engine::LineRenderer>();
  auto* curve = object->AddComponent<BezierLine>();
  // The points are read in threes, start, bend and end, and neighbouring curves share none. Seven
  // points give 7 / 3 = 2 curves, and the left-over one lies far away so that any influence would
  // show at once.
  Vec3 points[7] = {{0, 0, 0}, {5, 0, 5}, {10, 0, 0}, {10, 0, 2}, {15, 4, 7}, {20, 0, 2}, {99, 99, 99}};
  for (const Vec3& p : points) curve->controlPoints.emplace_back(Point(p));
  Steps(1);
  EXPECT_EQ(curve->curveCount, 2);
  ASSERT_EQ(line->Points.size(), 100u);
  // The curve's start (t = 0) is not drawn; its end is the last control point of each curve.
  EXPECT_EQ(line->Points[0], Bezier::CalculateCubicBezierPoint(1.0f / 50, points[0], points[1], points[2]));
  // Each curve fills 50 entries with t = 1/50 to 50/50, so entry 49 is t = 1, exactly the third
  // control point, and entry 50 already belongs to the second curve.
  EXPECT_EQ(line->Points[49], points[2]);
  EXPECT_EQ(line->Points[50], Bezier::CalculateCubicBezierPoint(1.0f / 50, points[3], points[4], points[5]));
  EXPECT_EQ(line->Points[99], points[5]);
  for (const Vec3& p : line->Points) EXPECT_LT(p.x, 90.0f) << "the seventh point bends nothing";

  // A control point moved bends the line the next frame.
  curve->controlPoints[1]->SetPosition({5, 0, -5});
  Steps(1);
  // Entry 24 is t = 25/50, the middle of the first curve. With the bend at z = -5 and both ends at
  // 0, a quadratic curve gives 0.5 * -5 = -2.5 there.
  EXPECT_LT(line->Points[24].z, 0.0f);
}

TEST_F(EnvDressingTest, ScrollingTexturesWrapToExactlyZero) {
  // Reaching 1 drops the excess: 0.99 + 0.02 gives 0, not 0.01, and a sum of exactly 1 also gives
  // 0. A negative step simply lowers the offset.
  struct Case {
    float offset, step, expected;
  } cases[] = {{0.99f, 0.02f, 0.0f}, {0.5f, 0.25f, 0.75f}, {0.0f, 1.0f, 0.0f}, {0.2f, -0.1f, 0.1f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ScrollTextureOffset(c.offset, c.step), c.expected) << c.offset;

  // On a renderer: v for the water, u for the sky, each on the renderer's own material.
  auto shared = engine::Material::Create("Unlit/Texture");
  engine::Object* water = World().CreateObject("Water");
  auto* waterRenderer = water->AddComponent<engine::MeshRenderer>();
  waterRenderer->Materials = {shared};
  // At 0.6 a second the water moves 0.01 a frame, reaches 1 after about 100 frames and restarts
  // from 0, which leaves about 20 frames or 0.2. The sky covers 0.3 * 2 = 0.6 without a wrap.
  water->AddComponent<UVmove>()->rate = 0.6f;
  engine::Object* sky = World().CreateObject("Sky");
  sky->AddComponent<engine::MeshRenderer>()->Materials = {shared};
  sky->AddComponent<UVmovesky>()->rate = 0.3f;
  Steps(120);  // two seconds: the water wraps once, the sky not yet
  engine::Vec4 w = waterRenderer->GetMaterial(0)->GetVector("_MainTexOffset");
  engine::Vec4 s = sky->GetComponent<engine::MeshRenderer>()->GetMaterial(0)->GetVector("_MainTexOffset");
  // The tolerance is worth two frames of scrolling, since rounding may shift the frame in which
  // the wrap falls.
  EXPECT_NEAR(w.y, 0.2f, 0.02f);
  EXPECT_EQ(w.x, 0.0f);
  EXPECT_NEAR(s.x, 0.6f, 0.02f);
  EXPECT_EQ(s.y, 0.0f);
  EXPECT_EQ(shared->GetVector("_MainTexOffset"), engine::Vec4(0.0f)) << "the shared material is left alone";
}

TEST_F(EnvDressingTest, ParticlesKeepMovingOnlyWhileTheGameIsPaused) {
  engine::Object* object = World().CreateObject("Sparks");
  auto* system = object->AddComponent<engine::ParticleSystem>();
  system->Rate = 30.0f;
  system->Loop = true;
  // Three seconds outlast both runs of 30 frames, so no particle dies meanwhile and the count
  // equals what was emitted.
  system->Lifetime = {3.0f, 3.0f};
  system->Play();
  object->AddComponent<RealTimeParticle>();
  engine::Time::SetTimeScale(0.0f);
  Steps(30);
  EXPECT_GT(system->Particles().size(), 5u) << "a paused game still shows the effect moving";
  EXPECT_TRUE(system->IsPlaying());

  // Running normally, the component adds nothing: the system steps once a frame on its own.
  engine::Time::SetTimeScale(1.0f);
  // Emptied so that the next count holds nothing emitted during the pause. Half a second at 30 a
  // second should then give about 15.
  system->Clear();
  Steps(30);
  // Counted before the reference system is created and stepped, because this one goes on emitting
  // during those frames.
  size_t alone = system->Particles().size();
  engine::Object* plain = World().CreateObject("Plain");
  auto* reference = plain->AddComponent<engine::ParticleSystem>();
  reference->Rate = 30.0f;
  reference->Loop = true;
  reference->Lifetime = {3.0f, 3.0f};
  reference->Play();
  Steps(30);
  // Stepping twice a frame would give about 30 particles against the reference's 15, far outside
  // the tolerance of 2.
  EXPECT_NEAR(static_cast<float>(reference->Particles().size()), static_cast<float>(alone), 2.0f);
}

class SeagullTest : public EnvDressingTest {
 protected:
  // The roost is the parent and marks the home the bird is pulled to, so the offset is its
  // starting distance from home. The tuning values are set before the first step, and the limits
  // in the tests are chosen for them.
  Seagull* MakeGull(const Vec3& parentAt, const Vec3& offset) {
    engine::Object* roost = World().CreateObject("Roost");
    roost->SetPosition(parentAt);
    engine::Object* bird = World().CreateObject("Gull", roost);
    bird->SetLocalPosition(offset);
    auto* gull = bird->AddComponent<Seagull>();
    gull->minSpeed = 3.0f;
    gull->turnSpeed = 2.0f;
    gull->randomFreq = 1.0f;
    gull->randomForce = 2.0f;
    gull->toOriginForce = 2.0f;
    gull->toOriginRange = 5.0f;
    gull->damping = 0.1f;
    gull->bankTurn = 45.0f;
    return gull;
  }
};

TEST_F(SeagullTest, AGullAtRestIsNotJoltedToMinimumSpeedButStartsThroughThePushes) {
  Seagull* gull = MakeGull({0, 10, 0}, {0, 0, 0});
  gull->randomForce = 0.0f;  // only the pull home, which is nothing at the roost itself
  Steps(1);
  // The minimum speed is 3, but a zero velocity has no direction to scale along, so it must stay
  // exactly zero.
  EXPECT_EQ(gull->velocity, Vec3(0.0f)) << "speed 0 is not scaled up";
  gull->GetObject().SetLocalPosition({5, 0, 0});
  Steps(1);
  float speed = glm::length(gull->velocity);
  EXPECT_GT(speed, 0.0f);
  // Below 1 although the minimum is 3: the first push from rest must not be raised to the minimum
  // in the same step.
  EXPECT_LT(speed, 1.0f) << "it starts slowly, pulled home";
  EXPECT_LT(gull->velocity.x, 0.0f) << "towards the roost";
}

TEST_F(SeagullTest, AFlyingGullCirclesItsRoostAtItsMinimumSpeedAndGlidesDownwards) {
  Seagull* gull = MakeGull({0, 10, 0}, {6, 0, 0});
  // The bird starts 6 m out on x and flies along z, across the pull home, so it begins by circling
  // and not by diving at the roost.
  gull->velocity = {0, 0, 3};
  float farthest = 0.0f;
  for (int i = 0; i < 60 * 20; ++i) {
    Steps(1);
    farthest = std::max(farthest, glm::distance(gull->GetObject().Position(), Vec3(0, 10, 0)));
    // Checked in each of the 1200 frames, 20 seconds of flight, so a single dip fails and names
    // its frame. The limit is 2.7, ten percent below the minimum speed.
    ASSERT_GE(glm::length(gull->velocity), 3.0f * 0.9f) << "frame " << i;
  }
  EXPECT_LT(farthest, 25.0f) << "the pull home keeps it near its roost";
  EXPECT_NEAR(glm::length(gull->normalizedVelocity), 1.0f, 1e-4f);
  // It faces where it flies.
  EXPECT_GT(glm::dot(gull->GetObject().Forward(), gull->normalizedVelocity), 0.9f);

  gull->velocity = {3, -2, 0};
  // Set to the opposite of what is expected, so the step itself must switch it. The random push is
  // turned off next, as it could reverse the climb or the fall.
  gull->gliding = false;
  gull->randomForce = 0.0f;
  Steps(1);
  EXPECT_TRUE(gull->gliding) << "going down, it glides";
  gull->velocity = {3, 2, 0};
  Steps(1);
  EXPECT_FALSE(gull->gliding) << "climbing, it flaps again";
}

TEST_F(SeagullTest, APausedGullStandsStill) {
  Seagull* gull = MakeGull({0, 10, 0}, {6, 0, 0});
  // Faster than the minimum speed, and stepped twice before the pause, so the bird is truly flying
  // when time stops.
  gull->velocity = {0, 0, 4};
  Steps(2);
  Vec3 before = gull->GetObject().Position();
  engine::Time::SetTimeScale(0.0f);
  Steps(60);
  EXPECT_EQ(gull->GetObject().Position(), before);
}

TEST_F(SeagullTest, TurningIsLimitedPerStepAndStraightBackStillTurns) {
  // The direction turns by at most maxRadians while the length grows by at most maxLength. The
  // second row covers pi/4 of a quarter turn and reaches length 2, giving (√2, 0, √2). The third
  // grows from 2 by 3 to 5 and stops short of 10. From zero there is no direction to turn, so the
  // target is taken at once despite the small angle.
  struct Case {
    Vec3 from, to;
    float maxRadians, maxLength;
    Vec3 expected;
  } cases[] = {
      {{1, 0, 0}, {0, 0, 1}, 10.0f, 100.0f, {0, 0, 1}},                                        // within reach: there
      {{1, 0, 0}, {0, 0, 2}, engine::kPi / 4, 100.0f, {std::sqrt(2.0f), 0, std::sqrt(2.0f)}},  // half way round
      {{2, 0, 0}, {0, 0, 10}, 10.0f, 3.0f, {0, 0, 5}},                                         // length capped
      {{0, 0, 0}, {0, 3, 0}, 0.1f, 100.0f, {0, 3, 0}},                                         // from rest
  };
  for (const Case& c : cases) {
    Vec3 got = RotateVectorTowards(c.from, c.to, c.maxRadians, c.maxLength);
    EXPECT_NEAR(glm::distance(got, c.expected), 0.0f, 1e-4f) << c.to.x << "," << c.to.z;
  }
  // Opposite vectors have a zero cross product and so no unique turning axis. The test therefore
  // checks the angle and the length, and leaves open to which side the vector turns.
  Vec3 back = RotateVectorTowards({1, 0, 0}, {-1, 0, 0}, 0.5f, 100.0f);
  EXPECT_NEAR(glm::length(back), 1.0f, 1e-4f);
  EXPECT_NEAR(std::acos(back.x), 0.5f, 1e-3f);
}

class PaintingTest : public EnvDressingTest {
 protected:
  Painting* Board() {
    auto* board = World().CreateObject("Board")->AddComponent<Painting>();
    return board;
  }
};

TEST_F(PaintingTest, AQuickDragIsFilledDabByDabFromTheLastPoint) {
  Painting* board = Board();
  board->OnMouseMove({10, 10, 0});
  ASSERT_EQ(board->Dabs().size(), 1u) << "a stroke's first frame draws one dab";
  board->OnMouseMove({14, 10, 0});
  // The new point is drawn first, then the gap is filled from the old point in steps of 1 up to
  // just before the new one. A move of 4 thus adds 1 + 4 dabs, and (10, 10) appears twice.
  std::vector<engine::Vec2> expected = {{10, 10}, {14, 10}, {10, 10}, {11, 10}, {12, 10}, {13, 10}};
  EXPECT_EQ(board->Dabs(), expected);

  // Lifting the finger ends the stroke: the next touch is not joined to the last point.
  board->OnMouseUp();
  // Joined to (14, 10), this move would add dozens of dabs, because the gap is about 40 long.
  // Exactly one more shows that a new stroke has begun.
  board->OnMouseMove({40, 40, 0});
  EXPECT_EQ(board->Dabs().size(), expected.size() + 1);
  EXPECT_EQ(board->startPosition, Vec3(40, 40, 0));

  // The corner (0, 0) counts as no stroke, so a stroke through it starts afresh there.
  board->OnMouseMove({0, 0, 0});
  // Counted after the move to the corner, which itself adds a filled line from (40, 40).
  size_t before = board->Dabs().size();
  board->OnMouseMove({3, 0, 0});
  EXPECT_EQ(board->Dabs().size(), before + 1);
}

TEST_F(PaintingTest, TheSliderSetsTheBrushInTenthsAndTheColourButtonsPick) {
  Painting* board = Board();
  // The slider is held between 1 and 50, cut to a whole number and divided by ten. So 37.8 becomes
  // 37 and then 3.7, where rounding would give 3.8, while 0.2 rises to 1 and 80 falls to 50.
  struct Case {
    float slider, scale;
  } cases[] = {{37.8f, 3.7f}, {1.0f, 0.1f}, {50.0f, 5.0f}, {0.2f, 0.1f}, {80.0f, 5.0f}};
  for (const Case& c : cases) {
    board->OnBrushSlider(c.slider);
    EXPECT_FLOAT_EQ(board->brushScale, c.scale) << c.slider;
  }
  EXPECT_EQ(board->brushColorType, Painting::BrushColor::black);
  board->OnClickColor(4);
  EXPECT_EQ(board->brushColorType, Painting::BrushColor::yellow);
  // A number past the last colour must leave the earlier choice in place and not fall back to the
  // default.
  board->OnClickColor(8);
  EXPECT_EQ(board->brushColorType, Painting::BrushColor::yellow) << "no colour past the last";
  EXPECT_STREQ(Painting::kColorNames[3], "pink");
  board->OnClickHide();
  EXPECT_FALSE(board->bshow);
}

}  // namespace
