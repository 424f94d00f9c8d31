#include "game/characters/combat/FireBombObj.h"

#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"

void FireBombObj::Describe(engine::Fields<FireBombObj>& fields) {
  fields.Optional("MeshObj", &FireBombObj::MeshObj);
  fields.Optional("TrailEffect", &FireBombObj::TrailEffect);
  fields.Optional("ExplosionEffect", &FireBombObj::ExplosionEffect);
  fields.Optional("BurningEffect", &FireBombObj::BurningEffect);
}
