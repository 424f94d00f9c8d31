#pragma once
// A trap the player has placed: it arms when an NPC comes within its range, and once its fuse has run it explodes,
// hurting every NPC within that range at that moment; two seconds later it goes back to the trap pool.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "engine/time/Scheduler.h"

#include <memory>

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class SceneManager;

class TrapObj : public engine::Component {
 public:
  static constexpr float kRecycleDelay = 2.0f;  // seconds from the explosion back to the pool, unscaled
  static constexpr int kTrapDamageParam = 0;    // the player's own hit: no attacking NPC

  static void Describe(engine::Fields<TrapObj>& fields);

  /// Sets a trap from the pool up on the floor under pos, unarmed: fuse in seconds, range in metres.
  void ResetTrap(const engine::Vec3& pos, float exploreTime, float damageRange, int atk);
  /// Arms, counts the fuse down and explodes.
  void OnFrame() override;

  bool IsActive() const { return mIsActive; }
  bool IsExplore() const { return mIsExplore; }

  engine::Ref<engine::ParticleSystem> ExplosionEffect;
  engine::Ref<engine::Object> MeshObj;

 private:
  void Explode();

  float mExploreTime = 0.0f;       // seconds from arming to the explosion
  float mExploreTimeCount = 0.0f;  // seconds since arming
  int mAtk = 0;
  float mDamageRange = 0.0f;  // metres: arming distance and blast radius
  bool mIsExplore = false;
  bool mIsActive = false;
  std::weak_ptr<SceneManager> curSceneManager;  // the map's manager, taken at reset
  engine::TimerHandle mRecycleHandle;           // the pending return to the pool after a blast
};
