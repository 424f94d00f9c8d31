#pragma once
// Shrinks an object on screens narrower than 5:3, in proportion to the aspect; never grows it.

#include "engine/object/Object.h"

class ScaleUI : public engine::Component {
 public:
  /// Scale per unit of aspect (width over height); 5:3 gives 1.
  static constexpr float kScalePerAspect = 0.6f;

  static void Describe(engine::Fields<ScaleUI>&) {}

  /// The scale the current screen gives.
  static float Factor();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Scales the object for the current screen.
  void Apply();

 private:
  int mResizeListener = -1;
};
