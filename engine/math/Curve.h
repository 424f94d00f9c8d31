#pragma once
// Curves and colour gradients as scenes write them: a list of keys in time order, read between keys in a straight
// line and held flat before the first and after the last.

#include "engine/math/Math.h"

#include <vector>

namespace engine {

/// The value of a curve whose keys are (time, value); 0 with no keys.
float EvaluateCurve(const std::vector<Vec2>& keys, float time);
/// The colour of a gradient whose keys are (time, red, green, blue); white with no keys.
Color EvaluateGradient(const std::vector<Vec4>& keys, float time);

}  // namespace engine
