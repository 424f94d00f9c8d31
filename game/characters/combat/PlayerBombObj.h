#pragma once
// A bomb the player throws, handed out by the effect pool.
// PENDING: its flight, fuse, blast and return to the pool come with the player's bomb throw.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class PlayerBombObj : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerBombObj>& fields);

  /// Launches the bomb along its arc; distances in metres, times in seconds.
  // PENDING: the flight and the blast; until then the bomb stays where the pool put it.
  void ResetLogicPlayerBomb(const engine::Vec3& /*startPos*/, const engine::Vec3& /*targetPos*/,
                            const engine::Vec3& /*dirSpeed*/, float /*damageRange*/, float /*exploreTime*/, int /*atk*/,
                            float /*moveTime*/) {}

  engine::Ref<engine::Object> MeshObj;
  engine::Ref<engine::ParticleSystem> ExplosionEffect;
};
