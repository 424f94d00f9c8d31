#pragma once
// Keeps a particle effect moving under a window that pauses the game: at time scale 0 it advances the system on
// its object by the unscaled frame time; otherwise the system runs on its own.

#include "engine/object/ComponentType.h"

namespace engine {
class ParticleSystem;
}

class RealTimeParticle : public engine::Component {
 public:
  static void Describe(engine::Fields<RealTimeParticle>&) {}
  void OnCreate() override;
  void OnFrame() override;

  engine::Ref<engine::ParticleSystem> _particle;
};
