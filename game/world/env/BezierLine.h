#pragma once
// A dressing line drawn along quadratic curves: every three control points make one curve, sampled into the line
// renderer each frame so that moving a control point bends the line. Scenes know it as "Bezier"; the curve formulas
// are the world map's.

#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"

#include <vector>

namespace engine {
class LineRenderer;
}

class BezierLine : public engine::Component {
 public:
  static void Describe(engine::Fields<BezierLine>& fields);
  void OnFirstFrame() override;
  void OnFrame() override;

  std::vector<engine::Ref<engine::Object>> controlPoints;
  engine::Ref<engine::LineRenderer> lineRenderer;
  int curveCount = 0;
  int layerOrder = 0;  // the line's sorting layer; lines already draw after everything else
  int SEGMENT_COUNT = 50;

 private:
  void DrawCurve();
};
