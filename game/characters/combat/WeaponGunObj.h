#pragma once
// A gun in the player's hand: rounds in the magazine, and the muzzle flash and ejected shells of a shot, which go
// out a tenth of a second after the last shot.

#include "engine/object/Ref.h"
#include "engine/time/Scheduler.h"
#include "game/characters/combat/WeaponBaseObj.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class WeaponGunObj : public WeaponBaseObj {
 public:
  static constexpr float kShotEffectTime = 0.1f;  // seconds the flash and shells last after a shot

  static void Describe(engine::Fields<WeaponGunObj>& fields);

  /// A gun taken in hand starts dark and quiet.
  void OnEnable() override;
  /// Put away: dark, quiet, and no effect end left pending.
  void OnDisable() override;
  /// Drops a pending effect end.
  void OnDestroy() override;

  int CurBullet() const { return mCurBullet; }
  /// Stores the rounds left and shows them on the action buttons when those are up.
  void SetCurBullet(int count);
  /// The magazine size of the weapon's item; 0 without one.
  int MaxBullet() const;

  /// Flash on and shells out; a shot within the effect's time extends it.
  void Shot();
  /// Flash off and shells stopped.
  void StopShot();

  engine::Ref<engine::Object> MuzzleFlash;
  engine::Ref<engine::ParticleSystem> BulletShells;

 private:
  int mCurBullet = 0;
  engine::TimerHandle mFireEffectTimeHandle;
};
