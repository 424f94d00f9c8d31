#include "game/characters/combat/PlayerBombObj.h"

#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"

void PlayerBombObj::Describe(engine::Fields<PlayerBombObj>& fields) {
  fields.Optional("MeshObj", &PlayerBombObj::MeshObj);
  fields.Optional("ExplosionEffect", &PlayerBombObj::ExplosionEffect);
}
