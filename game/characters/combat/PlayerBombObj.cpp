/*
 * Flies a pooled bomb in two phases and sets it off when its fuse runs out. ResetLogicPlayerBomb
 * clears what the last throw left and picks the phase; OnFrame then puts the bomb on the computed
 * arc until HandToPhysics gives the rigidbody control. The fuse counts alongside in both phases,
 * and Explode deals the damage and books the return to BulletPool. After a blast the fuse stays
 * stopped until the next reset.
 */
#include "game/characters/combat/PlayerBombObj.h"

#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/characters/combat/BulletPool.h"
#include "game/core/GameManager.h"
#include "game/world/SceneManager.h"

void PlayerBombObj::Describe(engine::Fields<PlayerBombObj>& fields) {
  fields.Optional("MeshObj", &PlayerBombObj::MeshObj);
  fields.Optional("ExplosionEffect", &PlayerBombObj::ExplosionEffect);
}

engine::Vec3 PlayerBombObj::GetPos(const engine::Vec3& startPos, const engine::Vec3& speed, float t) {
  engine::Vec3 gravity(0.0f, engine::PhysicsWorld::kGravity, 0.0f);
  return startPos + speed * t + gravity * (t * t * 0.5f);
}

void PlayerBombObj::ResetLogicPlayerBomb(const engine::Vec3& startPos, const engine::Vec3& targetPos,
                                         const engine::Vec3& dirSpeed, float damageRange, float exploreTime, int atk,
                                         float moveTime) {
  // A bomb the full pool hands out again before its earlier blast sent it back must not vanish in flight.
  engine::Scheduler::Instance().CancelTimer(mRecycleHandle);
  mStartPos = startPos;
  mTargetPos = targetPos;
  mDirSpeed = dirSpeed;
  mDamageRange = damageRange;
  mExploreTime = exploreTime;
  mAtk = atk;
  mMoveTime = moveTime;
  mMoveTimeCount = 0.0f;
  if (!mRigidbody) mRigidbody = GetObject().GetComponent<engine::Rigidbody>();
  if (mRigidbody) {
    mRigidbody->Teleport(startPos);
  } else {
    GetObject().SetPosition(startPos);
  }
  // A 0.4 s flight would be past its hand-over point from the start, since 0.4 - 0.5 is negative,
  // so physics gets the launch velocity unchanged.
  if (moveTime < kPhysicsOnlyFlight) {
    mIsMoving = false;
    HandToPhysics(dirSpeed);
  } else {
    mIsMoving = true;
    if (mRigidbody) {
      // Kinematic while the arc is computed, so that gravity does not pull the bomb off the points
      // OnFrame sets.
      mRigidbody->SetKinematic(true);
      mRigidbody->SetUseGravity(false);
    }
  }
  if (ExplosionEffect) {
    ExplosionEffect->Clear();
    ExplosionEffect->GetObject().SetActive(false);
  }
  if (MeshObj) MeshObj->SetActive(true);
  mExploreTimeCount = 0.0f;
  mIsExplore = false;
  mHasLanded = false;
}

void PlayerBombObj::OnCollisionEnter(const engine::Collision& /*collision*/) {
  // Counts just the first strike after physics has taken over: a speed of 10 drops to 2, and later
  // contacts in the same throw do not slow it again.
  if (mIsMoving || mHasLanded || !mRigidbody || mRigidbody->IsKinematic()) return;
  mHasLanded = true;
  mRigidbody->SetVelocity(mRigidbody->Velocity() * kThudKeep);
  mRigidbody->SetAngularVelocity(mRigidbody->AngularVelocity() * kThudKeep);
}

void PlayerBombObj::HandToPhysics(const engine::Vec3& velocity) {
  mIsMoving = false;
  if (!mRigidbody) return;
  mRigidbody->SetKinematic(false);
  mRigidbody->SetUseGravity(true);
  mRigidbody->SetVelocity(velocity);
}

void PlayerBombObj::OnFrame() {
  float dt = engine::Time::DeltaTime();
  if (mIsMoving) {
    mMoveTimeCount += dt;
    engine::Vec3 pos = GetPos(mStartPos, mDirSpeed, mMoveTimeCount);
    if (mRigidbody) {
      mRigidbody->Teleport(pos);
    } else {
      GetObject().SetPosition(pos);
    }
    // With a planned flight of 1.5 s the hand-over comes just after 1.0 s. The vertical speed is
    // mirrored, so a launch at (3, 5, 0) goes on at (3, -5, 0), the velocity the arc has when back
    // at launch height.
    if (mMoveTimeCount > mMoveTime - kHandOverLead)
      HandToPhysics(mDirSpeed - engine::Vec3(0.0f, 2.0f * mDirSpeed.y, 0.0f));
  }
  if (mIsExplore) return;
  mExploreTimeCount += dt;
  if (mExploreTimeCount > mExploreTime) Explode();
}

void PlayerBombObj::Explode() {
  mIsExplore = true;
  mIsMoving = false;
  if (ExplosionEffect) {
    ExplosionEffect->GetObject().SetActive(true);
    ExplosionEffect->Play();
  }
  if (MeshObj) MeshObj->SetActive(false);
  engine::Ref<PlayerBombObj> self(this);
  // Booked ahead of the manager check below, so the bomb returns to the pool even when there is no
  // map to deal damage in.
  mRecycleHandle = engine::Scheduler::Instance().AddTimer(kRecycleDelay, [self] {
    if (self && BulletPool::Exists()) BulletPool::Instance()->RecyclePlayerBomb(self.Get());
  });
  // NPCs only: the list holds no player, so the thrower is never hit by his own bomb.
  std::shared_ptr<SceneManager> manager = GameManager::Exists() ? GameManager::Instance()->CurSceneManager() : nullptr;
  if (!manager) return;
  for (const engine::Ref<CharacterRootCtl>& npc : manager->GetNpcInRange(GetObject().Position(), mDamageRange))
    if (npc) npc->ChangeHpDamage(mAtk, 0);
}

void PlayerBombObj::OnDestroy() { engine::Scheduler::Instance().CancelTimer(mRecycleHandle); }
