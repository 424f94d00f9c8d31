/*
 * Turns a tween's linear progress into an eased factor with one closed formula per curve.
 * ApplyEase clamps the input and settles both ends before it picks a formula, so the formulas only
 * see values strictly between 0 and 1. Nothing is stored between calls.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kBackOvershoot = 1.70158f;  // the classic 10 % overshoot
// InOutBack halves each swing, so the larger factor is what brings its overshoot back to about 10
// %.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;  // of the whole tween

float OutBounce(float t) {
  constexpr float kStrength = 7.5625f;
  constexpr float kSpan = 2.75f;
  // Four parabolas that each meet 1 at the joins: the first ends at 7.5625 / 2.75² = 1, and the
  // later ones dip to 0.75, 0.9375 and 0.984375.
  if (t < 1.0f / kSpan) return kStrength * t * t;
  if (t < 2.0f / kSpan) {
    t -= 1.5f / kSpan;
    return kStrength * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kStrength * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kStrength * t * t + 0.984375f;
}
}  // namespace

float ApplyEase(Ease ease, float t) {
  t = Clamp01(t);
  // InExpo, for one, would give 2^-10, about 0.001, at 0.
  if (t == 0.0f || t == 1.0f) return t;  // exact ends, whatever rounding the curve has
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      float u = 1.0f - t;
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    }
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return 0.5f * (1.0f - std::cos(t * kPi));
    case Ease::InExpo:
      return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InBack:
      return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
    case Ease::OutBack: {
      float u = t - 1.0f;
      return 1.0f + u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot);
    }
    case Ease::InOutBack: {
      float s = kBackInOutOvershoot;
      if (t < 0.5f) {
        float u = 2.0f * t;
        return 0.5f * u * u * ((s + 1.0f) * u - s);
      }
      // Runs from -1 to 0 over the second half; at -1 the result is 0.5, where the first half
      // ends.
      float u = 2.0f * t - 2.0f;
      return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic:
      // The quarter-period shift puts the sine at -1 for t = 0, so the curve starts from 0.
      return std::pow(2.0f, -10.0f * t) * std::sin((t - kElasticPeriod / 4.0f) * (2.0f * kPi) / kElasticPeriod) + 1.0f;
  }
  return t;
}

}  // namespace engine
