/*
 * Keeps a gun's round count and switches its shot effects on and off. Shot starts the flash and
 * shells and books StopShot through one timer handle, which the next shot, disabling and
 * destruction all cancel. The count goes to the button panel together with the magazine size from
 * the item's equipment row.
 */
#include "game/characters/combat/WeaponGunObj.h"

#include "engine/render/Material.h"

#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"
#include "game/core/tables/EquipData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemDataGameData.h"
#include "game/ui/CtlBtnLogic.h"

void WeaponGunObj::OnEnable() {
  if (BulletShells) BulletShells->Stop();
  if (MuzzleFlash) MuzzleFlash->SetActive(false);
}

void WeaponGunObj::OnDisable() {
  if (BulletShells) BulletShells->Stop();
  if (MuzzleFlash) MuzzleFlash->SetActive(false);
  engine::Scheduler::Instance().CancelTimer(mFireEffectTimeHandle);
}

void WeaponGunObj::OnDestroy() { engine::Scheduler::Instance().CancelTimer(mFireEffectTimeHandle); }

void WeaponGunObj::SetCurBullet(int count) {
  mCurBullet = count;
  if (CtlBtnLogic::Exists()) CtlBtnLogic::Instance()->UpdateBulletNumLabel(mCurBullet, MaxBullet());
}

int WeaponGunObj::MaxBullet() const {
  if (!mWeaponData || !mWeaponData->ItemData() || !mWeaponData->ItemData()->GetEquipData()) return 0;
  return mWeaponData->ItemData()->GetEquipData()->BulletNum;
}

void WeaponGunObj::Shot() {
  if (MuzzleFlash) MuzzleFlash->SetActive(true);
  if (BulletShells) BulletShells->Play();
  engine::Scheduler& timers = engine::Scheduler::Instance();
  // Cancelling first keeps one end pending: with shots at 0 s and 0.06 s the effects stop at 0.16
  // s, not at 0.1 s in the middle of the second flash.
  timers.CancelTimer(mFireEffectTimeHandle);
  engine::Ref<WeaponGunObj> self(this);
  mFireEffectTimeHandle = timers.AddTimer(kShotEffectTime, [self] {
    if (self) self->StopShot();
  });
}

void WeaponGunObj::StopShot() {
  if (MuzzleFlash) MuzzleFlash->SetActive(false);
  if (BulletShells) BulletShells->Stop();
}

void WeaponGunObj::Describe(engine::Fields<WeaponGunObj>& fields) {
  // WeaponMat is inherited, so its member pointer has the base class type; naming the value type
  // spares the compiler deducing it from two differing classes.
  fields.template Optional<std::shared_ptr<engine::Material>>("WeaponMat", &WeaponGunObj::WeaponMat);
  fields.Optional("MuzzleFlash", &WeaponGunObj::MuzzleFlash);
  fields.Optional("BulletShells", &WeaponGunObj::BulletShells);
}
