#pragma once
// The projected shadow under the player, drawn when the effects switch is on.
// PENDING: the projector itself comes with the environment rendering; here it only knows whom it follows, the
// light's turn it should cast along and how strong it should be.

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"

class RealTimeShadow : public SingletonVireo<RealTimeShadow> {
 public:
  /// Follows a new character.
  void Reset(engine::Object* target) { Target = target; }

  /// Casts along the light's new rotation.
  void UpdateRotation(const engine::Quat& rotation) { LightRotation = rotation; }
  /// Sets how dark the shadow is (0 none, 1 full).
  void UpdateColor(float strength) { Strength = strength; }

  engine::Ref<engine::Object> Target;
  engine::Quat LightRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float Strength = 1.0f;
};
