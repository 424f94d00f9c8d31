#pragma once
// The projected shadow under the player, drawn when the effects switch is on.
// PENDING: the projector itself comes with the environment rendering; here it only knows whom it follows.

#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"

class RealTimeShadow : public SingletonVireo<RealTimeShadow> {
 public:
  /// Follows a new character.
  void Reset(engine::Object* target) { Target = target; }

  engine::Ref<engine::Object> Target;
};
