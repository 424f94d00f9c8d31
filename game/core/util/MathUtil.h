#pragma once
// Geometry shared by the camera, the player, the world map and its fog. Angles are in degrees; 2D points are x, y.

#include "engine/math/Math.h"

#include <vector>

class MathUtil {
 public:
  /// The angle brought into [-180, 180].
  static float WrapDegrees(float angle);
  /// The signed turn from a to b, wrapped.
  static float RotationDir(float a, float b);
  /// atan2(x, z) in degrees; 0 for the zero vector.
  static float Heading(const engine::Vec3& dir);
  /// The climb of a direction in degrees; 0 for the zero vector.
  static float Pitch(const engine::Vec3& dir);
  /// The unit vector on the ground of a heading.
  static engine::Vec3 HeadingToVector3(float heading);
  /// atan2(x, z) in degrees, without the zero test.
  static float HorizontalAngle(const engine::Vec3& direction);
  /// f clamped between c1 and c2 (either order) and mapped so that c1 gives s1 and c2 gives s2; s2 when c1 = c2.
  static float ClampScale(float f, float c1, float c2, float s1, float s2);
  /// From fo to to, eased in and out (t clamped to 0..1).
  static float SmoothLerp(float fo, float to, float t);
  /// The first half of an ease that ends at to.
  static float SmoothLerpForm(float fo, float to, float t);
  /// The second half of an ease that starts at fo.
  static float SmoothLerpTo(float fo, float to, float t);
  /// Each component eased with the Hermite step of time clamped to 0..1.
  static engine::Vec3 SmoothStep(const engine::Vec3& current, const engine::Vec3& dest, float time);
  static int GetVector2Cross(int p1x, int p1y, int p2x, int p2y);
  static float GetVector2Cross(const engine::Vec2& p1, const engine::Vec2& p2);
  static int GetVector2Dot(int v1x, int v1y, int v2x, int v2y);
  /// The side of p against the line p1 to p2.
  static int GetCross(int p1x, int p1y, int p2x, int p2y, int px, int py);
  /// Whether p lies inside or on the border of the quadrilateral p1 p2 p3 p4.
  static bool IsInRect(int p1x, int p1y, int p2x, int p2y, int p3x, int p3y, int p4x, int p4y, int px, int py);
  /// Even-odd test with a horizontal ray, in whole numbers.
  static bool IsInPolygon(const std::vector<int>& pointXList, const std::vector<int>& pointYList, int x, int y);
  /// Even-odd test with a vertical ray.
  static bool IsInPolygon(const std::vector<engine::Vec2>& pointList, const engine::Vec2& point);
  /// Orders the points counter-clockwise by their angle about the centroid; points at one angle keep their order.
  static void SortPolygonPoint(std::vector<engine::Vec2>& pointList);
  /// -1 when a comes before b counter-clockwise about centerPoint, 1 after it, 0 when they lie at one angle.
  static int IsInPointRight(const engine::Vec2& point1, const engine::Vec2& point2, const engine::Vec2& centerPoint);
};
