#pragma once
// The play map's pools of short-lived combat objects: bullet-hit sparks and blood (20 each), thrown stones, fire
// bombs, the player's bombs and traps (10 each). Each pool clones one hidden model kept under this object; every
// get forces reuse, so a pool at its capacity hands out its oldest element in use again.

#include "engine/object/Ref.h"
#include "game/core/SimplePool.h"
#include "game/core/SingletonVireo.h"

#include <string>

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class FireBombObj;
class MissileObj;
class PlayerBombObj;
class TrapObj;

class BulletPool : public SingletonVireo<BulletPool> {
 public:
  static constexpr int kEffectCapacity = 20;      // sparks and blood
  static constexpr int kProjectileCapacity = 10;  // stones, bombs and traps

  using ParticlePool = SimplePool<engine::Ref<engine::ParticleSystem>>;

  /// Sets the six pools up from their templates.
  void OnFirstFrame() override;

  /// A bullet-hit spark, restarted from the beginning.
  engine::ParticleSystem* GetBullet();
  /// A blood effect, on and playing.
  engine::ParticleSystem* GetBloodBullet();
  /// A thrown stone, on.
  MissileObj* GetMissileStone();
  /// A fire bomb, still off: its own reset turns it on.
  FireBombObj* GetFireBomb();
  /// The player's bomb, on with all its children.
  PlayerBombObj* GetPlayerBomb();
  /// A trap, on with all its children.
  TrapObj* GetTrap();

  // Each turns the element off and hands it back; one already free stays as it is.
  void RecycleBullet(engine::ParticleSystem* bullet);
  void RecycleBloodBullet(engine::ParticleSystem* blood);
  void RecycleMissileStone(MissileObj* stone);
  void RecycleFireBomb(FireBombObj* bomb);
  void RecyclePlayerBomb(PlayerBombObj* bomb);
  void RecycleTrap(TrapObj* trap);

  engine::Ref<engine::Object> mBulletPrefabObj;
  ParticlePool BulletSimplePool;
  engine::Ref<engine::Object> mBloodBulletPrefabObj;
  ParticlePool BloodBulletPool;
  engine::Ref<engine::Object> mMissileStonePrefabObj;
  SimplePool<engine::Ref<MissileObj>> MissileStonePool;
  engine::Ref<engine::Object> mFireBombPrefabObj;
  SimplePool<engine::Ref<FireBombObj>> FireBombPool;
  engine::Ref<engine::Object> mPlayerBombPrefabObj;
  SimplePool<engine::Ref<PlayerBombObj>> PlayerBombPool;
  engine::Ref<engine::Object> mTrapPrefabObj;
  SimplePool<engine::Ref<TrapObj>> TrapPool;

 private:
  /// Instantiates a template as a hidden model under the pool; null (and an error) when it cannot be had.
  engine::Object* LoadModel(const std::string& path);
  /// Clones a hidden model under the pool and takes the clone's component of type T.
  template <class T>
  engine::Ref<T> CreateFrom(const engine::Ref<engine::Object>& model);

  engine::Ref<engine::ParticleSystem> CreateBullet();
  engine::Ref<engine::ParticleSystem> CreateBloodBullet();
  engine::Ref<MissileObj> CreateMessileStone();
  engine::Ref<FireBombObj> CreateFireBomb();
  engine::Ref<PlayerBombObj> CreatePlayerBomb();
  engine::Ref<TrapObj> CreateTrap();
  static void DestroyBullet(const engine::Ref<engine::ParticleSystem>& bullet);
  static void DestroyMessile(const engine::Ref<MissileObj>& stone);
  static void DestroyFireBomb(const engine::Ref<FireBombObj>& bomb);
  static void DestroyPlayerBomb(const engine::Ref<PlayerBombObj>& bomb);
  static void DestroyTrap(const engine::Ref<TrapObj>& trap);
};
