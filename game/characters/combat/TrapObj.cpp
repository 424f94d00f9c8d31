#include "game/characters/combat/TrapObj.h"

#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "game/characters/combat/BulletPool.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/world/SceneManager.h"

namespace {

constexpr float kRayStartHeight = 100.0f;  // metres
constexpr float kRayLength = 200.0f;       // metres

}  // namespace

void TrapObj::ResetTrap(const engine::Vec3& pos, float exploreTime, float damageRange, int atk) {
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
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  uint32_t floor = 1u << static_cast<int>(LAYER_DEFINE::FLOOR);
  if (physics && physics->Raycast({pos.x, kRayStartHeight, pos.z}, -engine::axis::Up, kRayLength, floor, hit)) {
    self.SetPosition(hit.point);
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
    // PENDING: arming waits for the scene manager's NPC range test.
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
  engine::Scheduler::Instance().AddTimer(kRecycleDelay, [self] {
    if (self && BulletPool::Instance()) BulletPool::Instance()->RecycleTrap(self.Get());
  });
}

void TrapObj::Describe(engine::Fields<TrapObj>& fields) {
  fields.Optional("ExplosionEffect", &TrapObj::ExplosionEffect);
  fields.Optional("MeshObj", &TrapObj::MeshObj);
}
