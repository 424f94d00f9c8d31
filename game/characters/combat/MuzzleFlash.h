#pragma once
// The flicker of a gun's muzzle flash: every frame a new size and a new turn about the barrel, so no two frames of
// a burst look alike. It keeps its last look while the game is paused.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"

class MuzzleFlash : public engine::Component {
 public:
  static constexpr float kMinScale = 0.5f;
  static constexpr float kMaxScale = 1.5f;
  static constexpr float kMaxSpin = 90.0f;  // degrees about the barrel

  static void Describe(engine::Fields<MuzzleFlash>& fields);
  void OnFrame() override;

  engine::Vec2 angle{0.0f};  // the flash's fixed x and y turn, degrees
};
