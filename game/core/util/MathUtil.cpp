/*
 * Stateless helpers for angles, easing and plane geometry. Headings are measured from +z towards
 * +x, whereas angles between 2D points run from +x towards +y, so the two kinds must not be mixed.
 * The half eases are built on the full ease, and the polygon sort and the point comparison share
 * one angle function, which keeps their orders in agreement.
 */
#include "game/core/util/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kHalfTurn = 180.0f;  // degrees
constexpr float kFullTurn = 360.0f;  // degrees

float AngleAbout(const engine::Vec2& point, const engine::Vec2& centre) {
  return std::atan2(point.y - centre.y, point.x - centre.x);
}
}  // namespace

// Both ends are kept: 540 gives 180 and -540 gives -180, while 190 becomes -170. After the fold,
// four steps at most remain.
float MathUtil::WrapDegrees(float angle) {
  // Far-off angles are folded first: stepping by 360 would never reach them in single precision.
  if (std::fabs(angle) > kFullTurn * 4) angle = std::fmod(angle, kFullTurn);
  while (angle > kHalfTurn) angle -= kFullTurn;
  while (angle < -kHalfTurn) angle += kFullTurn;
  return angle;
}

// From 170 to -170 the difference is -340, which wraps to 20: the short way round.
float MathUtil::RotationDir(float a, float b) { return WrapDegrees(b - a); }

float MathUtil::Heading(const engine::Vec3& dir) {
  // Answered early because atan2 gives 180 or -180, not 0, when z is a negative zero, as in a
  // negated zero vector.
  if (dir == engine::Vec3(0.0f)) return 0.0f;
  return std::atan2(dir.x, dir.z) * engine::kRadToDeg;
}

float MathUtil::Pitch(const engine::Vec3& dir) {
  float length = glm::length(dir);
  if (length == 0.0f) return 0.0f;
  // Rounding can push the quotient slightly past 1, where asin gives NaN.
  return std::asin(std::clamp(dir.y / length, -1.0f, 1.0f)) * engine::kRadToDeg;
}

engine::Vec3 MathUtil::HeadingToVector3(float heading) {
  float radians = heading * engine::kDegToRad;
  return {std::sin(radians), 0.0f, std::cos(radians)};
}

float MathUtil::HorizontalAngle(const engine::Vec3& direction) {
  return std::atan2(direction.x, direction.z) * engine::kRadToDeg;
}

float MathUtil::ClampScale(float f, float c1, float c2, float s1, float s2) {
  if (c1 == c2) return s2;
  // std::clamp needs its bounds in order, but the mapping below uses c1 and c2 as given. With c1 =
  // 10, c2 = 0, s1 = 0 and s2 = 1, an f of 5 gives -5 / -10, so 0.5.
  f = std::clamp(f, std::min(c1, c2), std::max(c1, c2));
  return s1 + (f - c1) / (c2 - c1) * (s2 - s1);
}

float MathUtil::SmoothLerp(float fo, float to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Two parabolas that meet at one half: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  float eased = t <= 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
  return fo + (to - fo) * eased;
}

float MathUtil::SmoothLerpForm(float fo, float to, float t) { return SmoothLerp(fo, 2.0f * to - fo, t / 2.0f); }

float MathUtil::SmoothLerpTo(float fo, float to, float t) {
  // The first half mirrored: from 0 to 10, t = 0 gives 10 - 10 = 0 and t = 0.5 gives 10 - 2.5 =
  // 7.5. A t below 0 would start before fo.
  return fo + to - SmoothLerp(fo, 2.0f * to - fo, (1.0f - t) / 2.0f);
}

engine::Vec3 MathUtil::SmoothStep(const engine::Vec3& current, const engine::Vec3& dest, float time) {
  float u = std::clamp(time, 0.0f, 1.0f);
  float step = 3.0f * u * u - 2.0f * u * u * u;
  return current + (dest - current) * step;
}

int MathUtil::GetVector2Cross(int p1x, int p1y, int p2x, int p2y) { return p1x * p2y - p1y * p2x; }
float MathUtil::GetVector2Cross(const engine::Vec2& p1, const engine::Vec2& p2) { return p1.x * p2.y - p1.y * p2.x; }
int MathUtil::GetVector2Dot(int v1x, int v1y, int v2x, int v2y) { return v1x * v2x + v1y * v2y; }

int MathUtil::GetCross(int p1x, int p1y, int p2x, int p2y, int px, int py) {
  // Positive to the left of the direction p1 to p2 with y up, 0 on the line: for (0,0) to (10,0),
  // the point (5,3) gives 30.
  return (py - p1y) * (p2x - p1x) - (px - p1x) * (p2y - p1y);
}

bool MathUtil::IsInRect(int p1x, int p1y, int p2x, int p2y, int p3x, int p3y, int p4x, int p4y, int px, int py) {
  // Each product compares the point with two opposite sides, walked in opposite directions, so
  // equal signs mean it lies between them and either winding works. In a square of side 10 at the
  // origin, (5,5) gives 50 * 50, but (15,5) gives 150 * -50. The products are ints, so each factor
  // must stay within about 46340.
  return GetCross(p4x, p4y, p1x, p1y, px, py) * GetCross(p2x, p2y, p3x, p3y, px, py) >= 0 &&
         GetCross(p1x, p1y, p2x, p2y, px, py) * GetCross(p3x, p3y, p4x, p4y, px, py) >= 0;
}

bool MathUtil::IsInPolygon(const std::vector<int>& pointXList, const std::vector<int>& pointYList, int x, int y) {
  size_t count = std::min(pointXList.size(), pointYList.size());
  bool inside = false;
  for (size_t i = 0, j = count - 1; i < count; j = i++) {
    int xi = pointXList[i], yi = pointYList[i], xj = pointXList[j], yj = pointYList[j];
    // Half-open ranges count a vertex shared by two edges once when the outline passes through its
    // height, and skip horizontal edges, which would divide by zero below.
    if ((y >= yi && y < yj) || (y >= yj && y < yi)) {
      // Whole-number division drops the fraction: on the edge (0,0) to (3,2), y = 1 crosses at 1,
      // not 1.5.
      int crossing = xi + (xj - xi) * (y - yi) / (yj - yi);
      if (x < crossing) inside = !inside;
    }
  }
  return inside;
}

bool MathUtil::IsInPolygon(const std::vector<engine::Vec2>& pointList, const engine::Vec2& point) {
  bool inside = false;
  size_t count = pointList.size();
  for (size_t i = 0, j = count - 1; i < count; j = i++) {
    const engine::Vec2& pi = pointList[i];
    const engine::Vec2& pj = pointList[j];
    // Negative only when x lies strictly between the two ends, so a vertical edge never reaches
    // the division.
    if ((point.x - pj.x) * (point.x - pi.x) < 0) {
      float edgeY = pj.y + (pj.y - pi.y) / (pj.x - pi.x) * (point.x - pj.x);
      if (point.y > edgeY) inside = !inside;
    }
  }
  return inside;
}

void MathUtil::SortPolygonPoint(std::vector<engine::Vec2>& pointList) {
  if (pointList.empty()) return;
  engine::Vec2 centre(0.0f);
  for (const auto& point : pointList) centre += point;
  centre /= static_cast<float>(pointList.size());
  // By angle, so that any three points compare consistently; the direction is the one the fog mask has always used.
  std::stable_sort(pointList.begin(), pointList.end(), [&](const engine::Vec2& a, const engine::Vec2& b) {
    // Angles start at -180, so the corners of a square about the origin come out as (-1,-1),
    // (1,-1), (1,1), (-1,1).
    return AngleAbout(a, centre) < AngleAbout(b, centre);
  });
}

int MathUtil::IsInPointRight(const engine::Vec2& point1, const engine::Vec2& point2, const engine::Vec2& centerPoint) {
  float a = AngleAbout(point1, centerPoint);
  float b = AngleAbout(point2, centerPoint);
  // The angles are compared without wrapping, so a point at 170 degrees counts as after one at
  // -170.
  return a < b ? -1 : (a > b ? 1 : 0);
}
