/*
 * Runs a placed trap through three states: waiting, armed and exploded. ResetTrap takes it from
 * the pool, lays it on the floor and puts it back to waiting; OnFrame arms it and counts the fuse,
 * and Explode deals the damage and books the return to BulletPool. The two flags mIsActive and
 * mIsExplore hold the state, and a reset must clear both.
 */
#include "game/characters/combat/TrapObj.h"

#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/characters/combat/BulletPool.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/world/SceneManager.h"

void TrapObj::ResetTrap(const engine::Vec3& pos, float exploreTime, float damageRange, int atk) {
  // A trap the full pool handed out again before its earlier blast sent it back must not vanish under the player.
  engine::Scheduler::Instance().CancelTimer(mRecycleHandle);
  if (ExplosionEffect) {
    ExplosionEffect->Clear();
    ExplosionEffect->GetObject().SetActive(false);
  }
  if (MeshObj) MeshObj->SetActive(true);
  mExploreTimeCount = 0.0f;
  mExploreTime = exploreTime;
  mDamageRange = damageRange;
  mAtk = atk;
  engine::Object& self = GetObject();
  engine::RaycastHit hit;
  // The layer number becomes a bit mask, so the cast meets the floor layer and no other.
  int floor = 1 << static_cast<int>(LAYER_DEFINE::FLOOR);
  if (SceneManager::GetSceneHitInfo(pos.x, pos.z, hit, floor)) {
    self.SetPosition(hit.point);
    // Turns the trap's up axis onto the floor's normal, so it lies flat on a slope; with no floor
    // found it stands upright at pos.
    self.SetRotation(engine::Quat(engine::axis::Up, hit.normal));
  } else {
    self.SetPosition(pos);
    self.SetRotation(engine::Quat(1, 0, 0, 0));
  }
  mIsActive = false;
  mIsExplore = false;
  curSceneManager = GameManager::Exists() ? GameManager::Instance()->CurSceneManager() : nullptr;
}

void TrapObj::OnFrame() {
  if (mIsExplore) return;
  if (!mIsActive) {
    // Arming takes the frame: the fuse starts counting on the next one.
    std::shared_ptr<SceneManager> manager = curSceneManager.lock();
    // Arming is kept: once set, this test is not run again, so the fuse goes on even if the NPC
    // walks out of range. Without a living scene manager the trap stays unarmed.
    mIsActive = manager && manager->IsNpcInRange(GetObject().Position(), mDamageRange);
    return;
  }
  mExploreTimeCount += engine::Time::DeltaTime();
  if (mExploreTimeCount > mExploreTime) Explode();
}

void TrapObj::Explode() {
  mIsExplore = true;
  if (ExplosionEffect) {
    ExplosionEffect->GetObject().SetActive(true);
    ExplosionEffect->Play();
  }
  if (MeshObj) MeshObj->SetActive(false);
  engine::Ref<TrapObj> self(this);
  // Whoever stands in range now is hit, not whoever armed the trap.
  if (std::shared_ptr<SceneManager> manager = curSceneManager.lock())
    for (const engine::Ref<CharacterRootCtl>& npc : manager->GetNpcInRange(GetObject().Position(), mDamageRange))
      if (npc) npc->ChangeHpDamage(mAtk, kTrapDamageParam);
  // The handle is kept so that ResetTrap can cancel this return if the trap is reused within the
  // two seconds.
  mRecycleHandle = engine::Scheduler::Instance().AddTimer(kRecycleDelay, [self] {
    if (self && BulletPool::Instance()) BulletPool::Instance()->RecycleTrap(self.Get());
  });
}

void TrapObj::Describe(engine::Fields<TrapObj>& fields) {
  fields.Optional("ExplosionEffect", &TrapObj::ExplosionEffect);
  fields.Optional("MeshObj", &TrapObj::MeshObj);
}
