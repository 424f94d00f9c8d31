#pragma once
// Curve formulas: the quadratic and cubic Bezier points and the quadratic's direction. The world-map route bows
// along a quadratic curve between two places.

#include "engine/math/Math.h"

#include <vector>

class Bezier {
 public:
  /// The quadratic curve through p0, p1 (the control point) and p2 at t in 0..1.
  static engine::Vec3 CalculateCubicBezierPoint(float t, const engine::Vec3& p0, const engine::Vec3& p1,
                                                const engine::Vec3& p2);
  /// The cubic curve through p0, p1, p2 and p3 at t in 0..1.
  static engine::Vec3 CalculateCubicBezierPoint(float t, const engine::Vec3& p0, const engine::Vec3& p1,
                                                const engine::Vec3& p2, const engine::Vec3& p3);
  /// The quadratic curve's derivative at t, not normalised.
  static engine::Vec3 CalculateCubicBezierDir(float t, const engine::Vec3& p0, const engine::Vec3& p1,
                                              const engine::Vec3& p2);
  /// The num + 1 points of the quadratic curve at t = i / num, in order.
  static std::vector<engine::Vec3> GetBezierPointList(const engine::Vec3& p0, const engine::Vec3& p1,
                                                      const engine::Vec3& p2, int num);
};
