/*
 * Pins down the edge values of the small helpers: angles and polygons, time and price texts,
 * number parsing, the day clock, the per-frame wall clock and object ids. The plain tests call
 * functions directly or build a local clock. The last two need the engine fixture, since they
 * depend on frames being stepped or on a world to create objects in.
 */
#include "game/core/Obj.h"
#include "game/core/TimeManager.h"
#include "game/core/records/MoveAnimation.h"
#include "game/core/util/MathUtil.h"
#include "game/core/util/MoneyTools.h"
#include "game/core/util/NumberText.h"
#include "game/core/util/TimeTools.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(MathUtil, AnglesWrapAndTurnTheShortWay) {
  EXPECT_FLOAT_EQ(MathUtil::WrapDegrees(540), 180);
  EXPECT_FLOAT_EQ(MathUtil::WrapDegrees(-190), 170);
  // The plain difference 10 - 350 is -340, and wrapping it gives 20, the short way round. Swapping
  // the arguments gives -20.
  EXPECT_FLOAT_EQ(MathUtil::RotationDir(350, 10), 20);
  EXPECT_FLOAT_EQ(MathUtil::RotationDir(10, 350), -20);
  // Only the range is checked here, since the point is that a huge input still ends up wrapped.
  float far = MathUtil::WrapDegrees(1e9f);
  EXPECT_TRUE(far >= -180 && far <= 180) << "a far-off angle still comes back";
  // Heading is measured from +z towards +x, so a vector along x gives 90. A zero vector has no
  // direction and yields 0.
  EXPECT_FLOAT_EQ(MathUtil::Heading({1, 0, 0}), 90);
  EXPECT_FLOAT_EQ(MathUtil::Heading({0, 0, 0}), 0);
  EXPECT_FLOAT_EQ(MathUtil::Pitch({0, 1, 1}), 45);
  // The input range may run downwards: 10 maps to 0 and 0 maps to 1, so 5 lands on 0.5 and 50 is
  // held at the 10 end. An empty range, 3 to 3, returns the last output bound.
  EXPECT_FLOAT_EQ(MathUtil::ClampScale(5, 10, 0, 0, 1), 0.5f);
  EXPECT_FLOAT_EQ(MathUtil::ClampScale(50, 10, 0, 0, 1), 0.0f);
  EXPECT_FLOAT_EQ(MathUtil::ClampScale(5, 3, 3, 0, 7), 7);
  EXPECT_FLOAT_EQ(MathUtil::SmoothLerpTo(2, 8, 0), 2);
  EXPECT_FLOAT_EQ(MathUtil::SmoothLerpTo(2, 8, 1), 8);
  // The curve eases in: a quarter of the way in time covers an eighth of the distance, where a
  // straight line would give 2.5.
  EXPECT_FLOAT_EQ(MathUtil::SmoothLerp(0, 10, 0.25f), 1.25f);

  MoveAnimation run;
  run.Velocity = {3, 2, 4};
  run.Init();
  // Speed and angle use only the ground plane: the root of 3*3 + 4*4 is 5, and the vertical 2 is
  // left out.
  EXPECT_FLOAT_EQ(run.Speed, 5);
  EXPECT_NEAR(run.Angle, 36.87f, 0.01f);
}

TEST(MathUtil, PolygonsContainAndSortConsistently) {
  std::vector<int> xs{0, 1, 1, 0}, ys{0, 0, 1, 1};
  // Of the unit square's four corners only (0, 0) counts as inside, unlike IsInRect below, which
  // accepts its border.
  EXPECT_TRUE(MathUtil::IsInPolygon(xs, ys, 0, 0));
  EXPECT_FALSE(MathUtil::IsInPolygon(xs, ys, 1, 0));
  EXPECT_FALSE(MathUtil::IsInPolygon(xs, ys, 1, 1));
  EXPECT_FALSE(MathUtil::IsInPolygon(xs, ys, 0, 1));
  std::vector<engine::Vec2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  EXPECT_TRUE(MathUtil::IsInPolygon(square, {2, 2}));
  EXPECT_FALSE(MathUtil::IsInPolygon(square, {5, 2}));
  EXPECT_TRUE(MathUtil::IsInRect(0, 0, 4, 0, 4, 4, 0, 4, 4, 2)) << "the border counts";
  EXPECT_FALSE(MathUtil::IsInRect(0, 0, 4, 0, 4, 4, 0, 4, 5, 2));

  // Shuffled points around the origin (their centroid), two of them at one angle from it.
  std::vector<engine::Vec2> points{{-6, 0}, {1, -1}, {2, 2}, {-1, 1}, {0, -6}, {4, 4}};
  std::vector<engine::Vec2> sorted = points;
  MathUtil::SortPolygonPoint(sorted);
  engine::Vec2 centre(0.0f);
  for (auto& p : points) centre += p;
  centre /= static_cast<float>(points.size());
  // The expected order is ascending atan2 about the centroid, which runs from -180 to 180 degrees.
  // So (0, -6) at -90 comes first and (-6, 0) at 180 last.
  auto angle = [&](const engine::Vec2& p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
  for (size_t i = 1; i < sorted.size(); ++i) EXPECT_LE(angle(sorted[i - 1]), angle(sorted[i])) << i;
  auto at = [&](engine::Vec2 p) { return std::find(sorted.begin(), sorted.end(), p) - sorted.begin(); };
  EXPECT_EQ(sorted.front(), engine::Vec2(0, -6));
  EXPECT_EQ(at({4, 4}), at({2, 2}) + 1) << "points at one angle keep their order";
  std::vector<engine::Vec2> again = sorted;
  MathUtil::SortPolygonPoint(again);
  EXPECT_EQ(again, sorted) << "sorting a sorted list changes nothing";
  // The result works as a comparison sign, so swapping the two points must flip it or the sort
  // would have no consistent order.
  EXPECT_EQ(MathUtil::IsInPointRight({1, 0}, {0, 1}, {0, 0}), -1) << "counter-clockwise comes first";
  EXPECT_EQ(MathUtil::IsInPointRight({0, 1}, {1, 0}, {0, 0}), 1);
}

TEST(TimeTools, TimeTextsAndPrices) {
  EXPECT_EQ(TimeTools::GetMinSecStr(5), "00:05");
  // Minutes do not roll over into hours: 3725 is 62 * 60 + 5. For negative input the sign stays on
  // the seconds.
  EXPECT_EQ(TimeTools::GetMinSecStr(3725), "62:05");
  EXPECT_EQ(TimeTools::GetMinSecStr(-5), "00:-05");
  EXPECT_EQ(TimeTools::GetFullTimeStr(3725), "01:02:05");
  EXPECT_EQ(TimeTools::GetFullTimeStr(172800), "48:00:00");
  EXPECT_EQ(TimeTools::GetFullTimeStr(-1), "0:0:0");
  EXPECT_EQ(TimeTools::GetDayTimeStr(5), "Day1 12PM");
  EXPECT_EQ(TimeTools::GetDayTimeStr(-1), "");
  // The price starts at 1 and rises with each full minute, so 59 seconds still cost 1 and 60 cost
  // 2.
  EXPECT_EQ(MoneyTools::GetProduceSpeedUpMoney(0), 1);
  EXPECT_EQ(MoneyTools::GetProduceSpeedUpMoney(59), 1);
  EXPECT_EQ(MoneyTools::GetProduceSpeedUpMoney(60), 2);
}

TEST(NumberText, ReadsNumbersWithoutLocale) {
  int i = 0;
  float f = 0;
  EXPECT_TRUE(NumberText::ParseInt(" -42\t", i));
  EXPECT_EQ(i, -42);
  EXPECT_TRUE(NumberText::ParseInt("+7", i));
  EXPECT_FALSE(NumberText::ParseInt("4 2", i));
  // This is one more than the largest 32-bit int, so it must be refused rather than wrapped.
  EXPECT_FALSE(NumberText::ParseInt("2147483648", i));
  EXPECT_FALSE(NumberText::ParseInt("", i));
  EXPECT_TRUE(NumberText::ParseFloat("-.25", f));
  EXPECT_FLOAT_EQ(f, -0.25f);
  EXPECT_TRUE(NumberText::ParseFloat("3e2", f));
  EXPECT_FLOAT_EQ(f, 300);
  EXPECT_FALSE(NumberText::ParseFloat("1,5", f));
  EXPECT_FALSE(NumberText::ParseFloat("nan", f));
}

TEST(TimeManager, DayClockHalves) {
  TimeManager clock;
  // The ends of the cycle must agree, so 60 and 0 both give 0.5. The value peaks at 15 and is back
  // to 0 at 30.
  const std::pair<float, float> night[] = {{45, 0}, {60, 0.5f}, {0, 0.5f}, {15, 1}, {30, 0}};
  for (auto [t, expected] : night) {
    clock.SetCurTime(t);
    EXPECT_FLOAT_EQ(clock.GetNightTimePercent(), expected) << t;
  }
  clock.SetCurTime(59.5f);
  clock.Advance(1);
  // 59.5 + 1 passes the 60 second cycle and carries the remainder, 0.5, instead of restarting at
  // zero.
  EXPECT_FLOAT_EQ(clock.CurTime(), 0.5f);
  EXPECT_TRUE(clock.IsNight());
}

class ClockTest : public testing_support::EngineFixture {};

TEST_F(ClockTest, TheWallClockIsReadOncePerFrame) {
  Steps(1);
  int64_t first = TimeTools::GetCurSystemTimeTicks();
  EXPECT_EQ(first, engine::Time::WallSeconds());
  mHost->Advance(2.0);  // the host's clock moves, but no frame has passed
  EXPECT_EQ(TimeTools::GetCurSystemTimeTicks(), first);
  // The next frame samples the host's clock again, so the two seconds skipped above appear at
  // once.
  Steps(1);
  EXPECT_EQ(TimeTools::GetCurSystemTimeTicks(), first + 2);
}

TEST_F(ClockTest, ObjectsTakeConsecutiveIdsOnReset) {
  auto* obj = World().CreateObject("Tree")->AddComponent<Obj>();
  EXPECT_EQ(obj->ID, Obj::kNoId);
  EXPECT_FLOAT_EQ(obj->Radius(), 1.0f);
  // An id is taken on Reset, not on creation, and a second Reset takes a new one, so an id must
  // not be kept across a reset.
  obj->Reset();
  int id = obj->ID;
  obj->Reset();
  EXPECT_EQ(obj->ID, id + 1);
}

}  // namespace
