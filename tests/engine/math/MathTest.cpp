/*
 * Pins down the conventions the maths helpers share: angles in degrees, +z as forward, +y as up,
 * positive pitch looking down. Plain values are compared exactly, while results that pass through
 * trigonometry go through ExpectNear or ExpectSameAngles. Degenerate input, such as zero vectors,
 * equal bounds or a vertical view, must give a fixed answer rather than NaN.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vec3& got, const Vec3& expected, const char* what) {
  EXPECT_NEAR(got.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(got.y, expected.y, kTolerance) << what;
  EXPECT_NEAR(got.z, expected.z, kTolerance) << what;
}

// Angles compared round the circle, so 359.99 and 0 agree.
void ExpectSameAngles(const Vec3& got, const Vec3& expected) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(DeltaAngle(got[i], expected[i]), 0.0f, 1e-2f) << "axis " << i;
}

TEST(Math, InterpolationsClampAndReversedBoundsWork) {
  EXPECT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3.0f);
  EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(Lerp(2.0f, 4.0f, 7.0f), 4.0f);
  EXPECT_EQ(Lerp(Vec3(0), Vec3(2, 4, 6), 2.0f), Vec3(2, 4, 6));
  EXPECT_EQ(Lerp(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 0.25f), Color(0.25f, 0.25f, 0.25f, 0.25f));
  EXPECT_EQ(InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  // Reversed bounds work by sign: (12 - 20) / (10 - 20) = 0.8.
  EXPECT_EQ(InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
  EXPECT_EQ(InverseLerp(20.0f, 10.0f, 30.0f), 0.0f);
  // Equal bounds would divide by zero; the expected answer is 0.
  EXPECT_EQ(InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
  EXPECT_EQ(MoveTowards(1.0f, 5.0f, 1.5f), 2.5f);
  EXPECT_EQ(MoveTowards(1.0f, 2.0f, 1.5f), 2.0f);
  // The distance is 5, so a step of 2.5 covers half of each component.
  EXPECT_EQ(MoveTowards(Vec3(0), Vec3(3, 4, 0), 2.5f), Vec3(1.5f, 2.0f, 0));
}

TEST(Math, AnglesGoTheShorterWayAndWrapIntoRange) {
  struct Case {
    float from, to, delta;
  };
  // The difference lies above -180 and up to 180, so a half turn comes out as +180 in either
  // direction.
  const Case cases[] = {{0, 190, -170}, {10, 350, -20}, {350, 10, 20}, {0, 180, 180},
                        {180, 0, 180},  {0, -180, 180}, {0, 540, 180}, {720, 30, 30}};
  for (const Case& c : cases) EXPECT_NEAR(DeltaAngle(c.from, c.to), c.delta, kTolerance) << c.from << " to " << c.to;
  // The result is not wrapped: 350 + 20 * 0.5 gives 360, not 0, and the next line clamps to 10 -
  // 20 = -10.
  EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360.0f, kTolerance);
  EXPECT_NEAR(LerpAngle(10, 350, 2.0f), -10.0f, kTolerance);

  EXPECT_EQ(Repeat(370.0f, 360.0f), 10.0f);
  EXPECT_EQ(Repeat(-10.0f, 360.0f), 350.0f);
  // A hair below zero must not come out as the length itself.
  EXPECT_LT(Repeat(-1e-8f, 360.0f), 360.0f);
  EXPECT_GE(Repeat(-1e-8f, 360.0f), 0.0f);
}

TEST(Math, RoundingHalvesGoToTheEvenNeighbour) {
  const float cases[][2] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.49f, 1}, {-1.51f, -2}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

TEST(Math, DirectionsHeadingsAndZeroVectors) {
  EXPECT_EQ(Normalize(Vec3(0)), Vec3(0));
  // A vector this short counts as zero instead of being blown up to unit length.
  EXPECT_EQ(Normalize(Vec3(1e-7f, 0, 0)), Vec3(0));
  EXPECT_EQ(Normalize(Vec2(0)), Vec2(0));
  ExpectNear(Normalize(Vec3(0, 3, 4)), {0, 0.6f, 0.8f}, "normalise");
  struct Case {
    Vec3 direction;
    float heading;
  };
  // Heading is measured from +z towards +x and ignores height, so straight up has none and reads
  // 0.
  const Case headings[] = {{{0, 0, 1}, 0}, {{1, 0, 0}, 90}, {{0, 0, -1}, 180}, {{-1, 0, 0}, -90}, {{0, 5, 0}, 0}};
  for (const Case& c : headings) EXPECT_NEAR(Heading(c.direction), c.heading, kTolerance);
  EXPECT_NEAR(Angle(Vec3(1, 0, 0), Vec3(0, 2, 0)), 90.0f, kTolerance);
  EXPECT_EQ(Angle(Vec3(0), Vec3(0, 1, 0)), 0.0f);
  // The normal need not have unit length: 8 / 4 = 2 times (0, 2, 0) takes away exactly the 4 in y.
  ExpectNear(ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}, "projection");
  ExpectNear(ProjectOnPlane({3, 4, 5}, Vec3(0)), {3, 4, 5}, "projection on no plane");
}

TEST(Math, EulerAnglesApplyZThenXThenYAndReadBack) {
  ExpectNear(EulerToQuat({0, 90, 0}) * axis::Forward, {1, 0, 0}, "yaw 90 faces +x");
  EXPECT_LT((EulerToQuat({30, 0, 0}) * axis::Forward).y, 0.0f) << "positive pitch looks down";
  // Z first turns right into up, X then tips up into forward; another order would leave it up.
  ExpectNear(EulerToQuat({90, 0, 90}) * axis::Right, {0, 0, 1}, "Z, X, Y order");

  // The list includes pitches at and close to 90 and 270, where reading angles back is least
  // stable.
  const Vec3 rotations[] = {{0, 0, 0},       {10, 20, 30},      {350, 45, 0},   {90, 30, 0},  {270, 200, 0},
                            {0, 359, 0},     {45, 0, 180},      {300, 120, 15}, {90, 0, 250}, {89, 10, 5},
                            {89.5f, 10, 30}, {270.5f, 200, 60}, {88, 0, 90}};
  for (const Vec3& euler : rotations) {
    Vec3 back = QuatToEuler(EulerToQuat(euler));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // Straight up or down, yaw and roll are one freedom: compare the rotations instead.
    EXPECT_LT(Angle(EulerToQuat(back), EulerToQuat(euler)), 0.05f)
        << euler.x << "," << euler.y << "," << euler.z << " came back " << back.x << "," << back.y << "," << back.z;
    // Pitches within a degree of vertical, such as 89, 89.5 and 270.5, skip this comparison of
    // single angles; 88 still takes it.
    if (std::fabs(std::fabs(DeltaAngle(0, euler.x)) - 90.0f) > 1.0f) ExpectSameAngles(back, euler);
  }
}

TEST(Math, LookRotationFacesForwardKeepsUpAndHandlesTheDegenerateCases) {
  Quat east = LookRotation({5, 0, 0});
  ExpectNear(east * axis::Forward, {1, 0, 0}, "forward");
  ExpectNear(east * axis::Up, {0, 1, 0}, "up");
  Quat downhill = LookRotation({0, -1, 1});
  // The direction falls one unit for each unit ahead, hence 45 degrees down.
  EXPECT_NEAR(QuatToEuler(downhill).x, 45.0f, 1e-3f);
  // With no direction to face, the answer is the identity; the quaternion's w comes first.
  EXPECT_EQ(LookRotation(Vec3(0)), Quat(1, 0, 0, 0));
  // Straight up and straight down are a pitch of the unturned rotation: right stays +x.
  Quat up = LookRotation({0, 1, 0});
  ExpectNear(up * axis::Forward, {0, 1, 0}, "looks up");
  ExpectNear(up * axis::Right, {1, 0, 0}, "right when looking up");
  Quat down = LookRotation({0, -3, 0});
  ExpectNear(down * axis::Forward, {0, -1, 0}, "looks down");
  ExpectNear(down * axis::Right, {1, 0, 0}, "right when looking down");
  ExpectSameAngles(QuatToEuler(down), {90, 0, 0});
}

TEST(Math, RotationsInterpolateClampedAndTurnByAtMostTheStep) {
  Quat a = EulerToQuat({0, 0, 0});
  Quat b = EulerToQuat({0, 90, 0});
  EXPECT_NEAR(Angle(a, b), 90.0f, 1e-3f);
  EXPECT_NEAR(Angle(Slerp(a, b, 0.5f), a), 45.0f, 1e-3f);
  EXPECT_NEAR(Angle(Slerp(a, b, 3.0f), b), 0.0f, 1e-2f);
  EXPECT_NEAR(Angle(RotateTowards(a, b, 30.0f), a), 30.0f, 1e-3f);
  // A step longer than the 90 degrees left must land on the target exactly, not merely near it.
  EXPECT_EQ(RotateTowards(a, b, 100.0f), b);
  // The shorter way: 350 degrees of yaw is 10 the other way round.
  EXPECT_NEAR(Angle(a, EulerToQuat({0, 350, 0})), 10.0f, 1e-2f);
  // Halfway along the short arc is 5 degrees from the start; the long way would give 175.
  EXPECT_NEAR(Angle(Slerp(a, EulerToQuat({0, 350, 0}), 0.5f), a), 5.0f, 1e-2f);
}

TEST(Math, ColoursParseFromHex) {
  Color colour;
  ASSERT_TRUE(Color::Parse("#ff8000", colour));
  EXPECT_EQ(colour, Color(1, 128 / 255.0f, 0, 1));
  ASSERT_TRUE(Color::Parse("00fce280", colour));
  // The fourth pair of digits is alpha, which is 1 when only six are given; the leading # may be
  // left out.
  EXPECT_EQ(colour, Color(0, 252 / 255.0f, 226 / 255.0f, 128 / 255.0f));
  EXPECT_EQ(Color::Hex(0x00fce2), Color(0, 252 / 255.0f, 226 / 255.0f, 1));
  for (const char* bad : {"#ff80", "zz0000", "#ff80001", "", "#"}) EXPECT_FALSE(Color::Parse(bad, colour)) << bad;
  EXPECT_FALSE(Color::Parse(nullptr, colour));
}

TEST(Math, ComposePlacesScalesAndTurns) {
  // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
  // 0), then (3, 2, 3).
  Mat4 m = Compose({1, 2, 3}, EulerToQuat({0, 90, 0}), {2, 2, 2});
  Vec4 p = m * Vec4(0, 0, 1, 1);
  ExpectNear(Vec3(p), {3, 2, 3}, "a point one metre ahead");
  EXPECT_TRUE(IsFinite(Vec3(1, 2, 3)));
  EXPECT_FALSE(IsFinite(Vec3(NAN, 0, 0)));
  EXPECT_FALSE(IsFinite(Quat(INFINITY, 0, 0, 0)));
}

}  // namespace
