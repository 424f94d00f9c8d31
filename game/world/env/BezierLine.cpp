/*
 * Counts the curves once on the first frame, then rebuilds the whole line from the control points'
 * current positions on each frame and hands it to the renderer.
 */
#include "game/world/env/BezierLine.h"

#include "engine/render/LineRenderer.h"
#include "game/world/Bezier.h"

void BezierLine::Describe(engine::Fields<BezierLine>& fields) {
  fields.Optional("controlPoints", &BezierLine::controlPoints);
  fields.Optional("lineRenderer", &BezierLine::lineRenderer);
  fields.Optional("layerOrder", &BezierLine::layerOrder);
}

void BezierLine::OnFirstFrame() {
  if (!lineRenderer) lineRenderer = engine::Ref<engine::LineRenderer>(GetObject().GetComponent<engine::LineRenderer>());
  // Whole groups of three only: 7 points give 2 curves and the last point is ignored. The count is
  // not taken again, so the list must keep at least that many groups.
  curveCount = static_cast<int>(controlPoints.size()) / 3;
}

void BezierLine::OnFrame() { DrawCurve(); }

void BezierLine::DrawCurve() {
  if (!lineRenderer || SEGMENT_COUNT <= 0) return;
  std::vector<engine::Vec3> points;
  points.reserve(static_cast<size_t>(curveCount) * static_cast<size_t>(SEGMENT_COUNT));
  for (int i = 0; i < curveCount; ++i) {
    const size_t first = static_cast<size_t>(i) * 3;
    engine::Object* p0 = controlPoints[first].Get();
    engine::Object* p1 = controlPoints[first + 1].Get();
    engine::Object* p2 = controlPoints[first + 2].Get();
    // A curve whose control point is gone keeps the line's count but stops bending: the point stays where it was.
    for (int j = 1; j <= SEGMENT_COUNT; ++j) {
      // With 50 segments t runs from 0.02 to 1, so a curve's last sample is at t = 1 and its t = 0
      // point is not sampled.
      float t = static_cast<float>(j) / static_cast<float>(SEGMENT_COUNT);
      if (p0 && p1 && p2)
        points.push_back(Bezier::CalculateCubicBezierPoint(t, p0->Position(), p1->Position(), p2->Position()));
      else
        points.push_back(points.empty() ? engine::Vec3(0.0f) : points.back());
    }
  }
  lineRenderer->SetPositions(std::move(points));
}
