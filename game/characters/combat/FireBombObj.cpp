#include "game/characters/combat/FireBombObj.h"

#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "game/characters/combat/BulletPool.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"

namespace {
constexpr float kGravityY = engine::PhysicsWorld::kGravity;  // m/s², negative
// The first burn of a player standing in the patch from the start comes half a second after it catches.
constexpr float kFirstBurnCount = GameDefine::FireBombAttackInterval - 0.5f;

void SetEffect(const engine::Ref<engine::ParticleSystem>& effect, bool on) {
  if (!effect) return;
  effect->GetObject().SetActive(on);
  if (on) {
    effect->Play();
  } else {
    effect->Clear();
  }
}
}  // namespace

void FireBombObj::Describe(engine::Fields<FireBombObj>& fields) {
  fields.Optional("MeshObj", &FireBombObj::MeshObj);
  fields.Optional("TrailEffect", &FireBombObj::TrailEffect);
  fields.Optional("ExplosionEffect", &FireBombObj::ExplosionEffect);
  fields.Optional("BurningEffect", &FireBombObj::BurningEffect);
}

void FireBombObj::ResetLogicFireBomb(const engine::Vec3& startPos, const engine::Vec3& targetPos, float burningRange,
                                     float burningTime, int atk, int npcId, float speed) {
  mStartPos = startPos;
  mTargetPos = targetPos;
  // Height over the flight is g·((a + b)² − b²): 0 at a = 0 and the target's height over the start at a = 1.
  bVal = (targetPos.y - startPos.y - kGravityY) / (2.0f * kGravityY);
  mMoveTime = speed > 0.0f ? glm::length(targetPos - startPos) / speed : 0.0f;
  mHorDir = targetPos - startPos;
  mHorDir.y = 0.0f;
  // A bomb the pool hands out again starts its flight from the beginning.
  mMoveTimeCount = 0.0f;
  engine::Object& self = GetObject();
  self.SetPosition(startPos);
  self.SetActive(true);
  mIsMoving = true;
  mBurningTime = burningTime;
  mAtk = atk;
  mNpcId = npcId;
  SetEffect(BurningEffect, false);
  SetEffect(ExplosionEffect, false);
  mBurningFlag = false;
  mMainPlayer = ObjManager::MainPlayer();
  mBurningTimeCount = 0.0f;
  mInCircleTimeCount = kFirstBurnCount;
  mBurningRange = burningRange;
  if (MeshObj) MeshObj->SetActive(true);
  if (TrailEffect) {
    TrailEffect->GetObject().SetActive(true);
    TrailEffect->Clear();
    TrailEffect->Play();
  }
  // A throw onto its own start point lands at once.
  if (mMoveTime <= 0.0f) Land();
}

engine::Vec3 FireBombObj::ArcPosition(float a) const {
  float horizontal = std::min(a, 1.0f);
  float height = kGravityY * ((a + bVal) * (a + bVal) - bVal * bVal);
  return mStartPos + mHorDir * horizontal + engine::Vec3(0.0f, height, 0.0f);
}

void FireBombObj::Land() {
  mIsMoving = false;
  // It bursts exactly on its target, whatever the last frame's step.
  GetObject().SetPosition(mTargetPos);
  SetEffect(ExplosionEffect, true);
  SetEffect(BurningEffect, true);
  mBurningFlag = true;
  if (MeshObj) MeshObj->SetActive(false);
}

void FireBombObj::OnFrame() {
  float dt = engine::Time::DeltaTime();
  if (mIsMoving) {
    mMoveTimeCount += dt;
    float a = mMoveTimeCount / mMoveTime;
    GetObject().SetPosition(ArcPosition(a));
    if (a >= kLandShare) Land();
    return;
  }
  if (!mBurningFlag) return;
  mBurningTimeCount += dt;
  MainPlayerCtl* player = mMainPlayer.Get();
  engine::Vec3 offset = player ? player->GetObject().Position() - GetObject().Position() : engine::Vec3(0.0f);
  if (player && glm::dot(offset, offset) < mBurningRange * mBurningRange) {
    mInCircleTimeCount += dt;
    if (mInCircleTimeCount > GameDefine::FireBombAttackInterval) {
      mInCircleTimeCount = 0.0f;
      player->FireHitDamage(mAtk, mNpcId);
    }
  } else {
    mInCircleTimeCount = 0.0f;
  }
  if (mBurningTimeCount > mBurningTime) {
    mBurningFlag = false;
    SetEffect(BurningEffect, false);
    GetObject().SetActive(false);
    if (BulletPool::Exists()) BulletPool::Instance()->RecycleFireBomb(this);
  }
}
