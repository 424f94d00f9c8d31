#pragma once
// A bomb the player throws, handed out by the effect pool. It follows the aim line's arc and, near the end of it,
// falls to physics; its fuse runs from the throw, so a short one bursts it in the air. The blast hurts the NPCs
// round it (never the player), and two seconds later the bomb goes back to the pool.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "engine/time/Scheduler.h"

namespace engine {
struct Collision;
class Object;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

class PlayerBombObj : public engine::Component {
 public:
  static constexpr float kPhysicsOnlyFlight = 0.55f;  // seconds of planned flight under which physics flies it all
  static constexpr float kHandOverLead = 0.5f;        // seconds before the planned landing physics takes over
  static constexpr float kRecycleDelay = 2.0f;        // real seconds from the blast back to the pool
  static constexpr float kThudKeep = 0.2f;  // share of its speed a falling bomb keeps when it strikes something

  static void Describe(engine::Fields<PlayerBombObj>& fields);

  /// The ballistic point at t seconds from start with initial velocity speed.
  static engine::Vec3 GetPos(const engine::Vec3& startPos, const engine::Vec3& speed, float t);

  /// Launches the bomb along its arc; distances in metres, times in seconds.
  void ResetLogicPlayerBomb(const engine::Vec3& startPos, const engine::Vec3& targetPos, const engine::Vec3& dirSpeed,
                            float damageRange, float exploreTime, int atk, float moveTime);
  void OnFrame() override;
  void OnDestroy() override;
  /// A heavy bomb thuds down where it strikes instead of bouncing and rolling away from its target.
  void OnCollisionEnter(const engine::Collision& collision) override;

  bool IsMoving() const { return mIsMoving; }
  bool IsExplore() const { return mIsExplore; }

  engine::Ref<engine::Object> MeshObj;
  engine::Ref<engine::ParticleSystem> ExplosionEffect;

 private:
  void HandToPhysics(const engine::Vec3& velocity);
  void Explode();

  engine::Ref<engine::Rigidbody> mRigidbody;
  engine::Vec3 mStartPos{0.0f};
  engine::Vec3 mTargetPos{0.0f};
  engine::Vec3 mDirSpeed{0.0f};
  float mMoveTime = 0.0f;
  float mMoveTimeCount = 0.0f;
  bool mIsMoving = false;
  float mExploreTime = 0.0f;
  float mExploreTimeCount = 0.0f;
  bool mIsExplore = true;
  bool mHasLanded = false;  // struck something since the throw
  int mAtk = 0;
  float mDamageRange = 0.0f;
  engine::TimerHandle mRecycleHandle;
};
