/*
 * Looks the particle system up once at creation and steps it by hand only in frames whose time
 * scale is exactly 0.
 */
#include "game/world/env/RealTimeParticle.h"

#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/time/Time.h"

void RealTimeParticle::OnCreate() { _particle = GetObject().GetComponent<engine::ParticleSystem>(); }

void RealTimeParticle::OnFrame() {
  if (!_particle || engine::Time::TimeScale() != 0.0f) return;
  _particle->Simulate(engine::Time::UnscaledDeltaTime());
  if (!_particle->IsPlaying()) _particle->Play();
}
