/*
 * Evaluates curves directly from their control points in weighted-sum form, keeping no state
 * between calls. The list builder samples the three-point overload at even steps of t.
 */
#include "game/world/Bezier.h"

engine::Vec3 Bezier::CalculateCubicBezierPoint(float t, const engine::Vec3& p0, const engine::Vec3& p1,
                                               const engine::Vec3& p2) {
  float u = 1.0f - t;
  // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so p1 pulls the curve toward itself without
  // lying on it.
  return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

engine::Vec3 Bezier::CalculateCubicBezierPoint(float t, const engine::Vec3& p0, const engine::Vec3& p1,
                                               const engine::Vec3& p2, const engine::Vec3& p3) {
  float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

engine::Vec3 Bezier::CalculateCubicBezierDir(float t, const engine::Vec3& p0, const engine::Vec3& p1,
                                             const engine::Vec3& p2) {
  // Gives 2 * (p1 - p0) at t = 0 and 2 * (p2 - p1) at t = 1.
  return 2.0f * (t - 1.0f) * p0 + (2.0f - 4.0f * t) * p1 + 2.0f * t * p2;
}

std::vector<engine::Vec3> Bezier::GetBezierPointList(const engine::Vec3& p0, const engine::Vec3& p1,
                                                     const engine::Vec3& p2, int num) {
  std::vector<engine::Vec3> points;
  // Without this exit, a num such as -5 would become a huge size in the reserve below.
  if (num <= 0) {
    points.push_back(p0);
    return points;
  }
  points.reserve(static_cast<size_t>(num) + 1);
  for (int i = 0; i <= num; ++i) {
    // The ends are the end points exactly, not a sum that rounds near them.
    if (i == 0)
      points.push_back(p0);
    else if (i == num)
      points.push_back(p2);
    else
      points.push_back(CalculateCubicBezierPoint(static_cast<float>(i) / static_cast<float>(num), p0, p1, p2));
  }
  return points;
}
