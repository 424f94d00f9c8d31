#pragma once
// Easing curves for tweens: each maps progress 0..1 to an eased factor with f(0) = 0 and f(1) = 1. The Back and
// Elastic curves overshoot in between, so a tweened value may briefly leave its from-to range.

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

/// The eased factor for progress t; t is clamped to 0..1.
float ApplyEase(Ease ease, float t);

}  // namespace engine
