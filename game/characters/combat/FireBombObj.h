#pragma once
// A fire bomb an NPC throws, handed out by the effect pool still off.
// PENDING: its arc, its burning area and its return to the pool come with the NPCs' skills.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class FireBombObj : public engine::Component {
 public:
  static void Describe(engine::Fields<FireBombObj>& fields);

  engine::Ref<engine::Object> MeshObj;
  engine::Ref<engine::ParticleSystem> TrailEffect;
  engine::Ref<engine::ParticleSystem> ExplosionEffect;
  engine::Ref<engine::ParticleSystem> BurningEffect;
};
