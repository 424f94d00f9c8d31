/*
 * Checks that scalar and colour curves blend linearly between neighbouring keys, hold the end
 * keys' values outside them, and still answer with no keys at all.
 */
#include "engine/math/Curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CurveTest, ReadsBetweenKeysAndHoldsBeyondThem) {
  const std::vector<Vec2> keys{{0.0f, 1.0f}, {0.5f, 3.0f}, {1.0f, 2.0f}};
  struct Case {
    float time, value;
  };
  for (Case c : {Case{-1.0f, 1.0f}, Case{0.0f, 1.0f}, Case{0.25f, 2.0f}, Case{0.5f, 3.0f}, Case{0.75f, 2.5f},
                 Case{1.0f, 2.0f}, Case{4.0f, 2.0f}})
    EXPECT_FLOAT_EQ(EvaluateCurve(keys, c.time), c.value) << c.time;
  EXPECT_FLOAT_EQ(EvaluateCurve({}, 0.3f), 0.0f);
  EXPECT_FLOAT_EQ(EvaluateCurve({{0.2f, 7.0f}}, 0.9f), 7.0f);
}

TEST(CurveTest, AGradientBlendsItsColours) {
  // Each key is a time followed by red, green and blue, so halfway the green is (0.2 + 0.6) / 2 =
  // 0.4.
  const std::vector<Vec4> keys{{0.0f, 0.0f, 0.2f, 0.4f}, {1.0f, 1.0f, 0.6f, 0.4f}};
  Color middle = EvaluateGradient(keys, 0.5f);
  EXPECT_FLOAT_EQ(middle.r, 0.5f);
  EXPECT_FLOAT_EQ(middle.g, 0.4f);
  EXPECT_FLOAT_EQ(middle.b, 0.4f);
  EXPECT_FLOAT_EQ(EvaluateGradient(keys, -2.0f).g, 0.2f);
  Color none = EvaluateGradient({}, 0.5f);
  EXPECT_FLOAT_EQ(none.r + none.g + none.b, 3.0f);
}

}  // namespace
}  // namespace engine
