#pragma once
// A fire bomb an NPC throws, handed out by the effect pool still off: it arcs onto its target, bursts there and
// burns a round patch for a while, burning the player who stands in it once a second, then goes back to the pool.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class MainPlayerCtl;

class FireBombObj : public engine::Component {
 public:
  static constexpr float kLandShare = 1.0f;  // share of the flight at which the bomb bursts

  static void Describe(engine::Fields<FireBombObj>& fields);

  /// Throws the bomb from startPos onto targetPos at speed metres per second along the straight line; it burns
  /// burningTime seconds over burningRange metres, hurting by atk for the NPC of row npcId.
  void ResetLogicFireBomb(const engine::Vec3& startPos, const engine::Vec3& targetPos, float burningRange,
                          float burningTime, int atk, int npcId, float speed);
  void OnFrame() override;

  /// The arc's point at share a of the flight (shares past 1 keep falling beyond the target).
  engine::Vec3 ArcPosition(float a) const;

  bool IsMoving() const { return mIsMoving; }
  bool IsBurning() const { return mBurningFlag; }
  float MoveTime() const { return mMoveTime; }

  engine::Ref<engine::Object> MeshObj;
  engine::Ref<engine::ParticleSystem> TrailEffect;
  engine::Ref<engine::ParticleSystem> ExplosionEffect;
  engine::Ref<engine::ParticleSystem> BurningEffect;

 private:
  void Land();

  engine::Vec3 mStartPos{0.0f};
  engine::Vec3 mTargetPos{0.0f};
  engine::Vec3 mHorDir{0.0f};
  float bVal = 0.0f;
  float mMoveTime = 0.0f;
  float mMoveTimeCount = 0.0f;
  bool mIsMoving = false;
  bool mBurningFlag = false;
  float mBurningTime = 0.0f;
  float mBurningTimeCount = 0.0f;
  float mBurningRange = 0.0f;
  float mInCircleTimeCount = 0.0f;
  int mAtk = 0;
  int mNpcId = 0;
  engine::Ref<MainPlayerCtl> mMainPlayer;
};
