// The player's attacks: the fire button, the fighting state and the target the scene manager offers.

#include "engine/animation/Animator.h"
#include "game/characters/player/MainPlayerCtl.h"

namespace {
constexpr const char* kNotAttackedState = "NotAttackedState";
constexpr float kNotAttackedFade = 0.1f;  // seconds
}  // namespace

bool MainPlayerCtl::IsGunState() const {
  return mCurWeaponTypeState >= PLAYER_WEAPONTYPE_STATE::PISTOL &&
         mCurWeaponTypeState <= PLAYER_WEAPONTYPE_STATE::SHOTGUN;
}

void MainPlayerCtl::SetFightingState(PLAYER_FIGHTING_STATE state) {
  if (IsBusy()) return;
  mCurFightingState = state;
  if (!mAnimator) return;
  mAnimator->SetInt("FightingState", static_cast<int>(state));
  mAnimator->CrossFade(kNotAttackedState, kNotAttackedFade);
}

// PENDING: melee blows, shots, reloading and bomb throws come with the fights.
void MainPlayerCtl::Fire(bool isPress) { mPreFireIsPress = isPress; }
// PENDING: the blow at the end of a walk to a target.
void MainPlayerCtl::MoveDoneFireAction() {}
// PENDING: reloading.
void MainPlayerCtl::Reload() {}
// PENDING: the full magazine after a reload.
void MainPlayerCtl::OnReloadFinished() {}
// PENDING: the end of a shot or a blow.
void MainPlayerCtl::ShootFinished() {}
// PENDING: the end of a throw.
void MainPlayerCtl::HeavyAttackShootFinished() {}
// PENDING: the bomb's throw.
void MainPlayerCtl::FireBomb() {}
// PENDING: damage to the targets of a blow; here the list is only dropped.
void MainPlayerCtl::DamageOperation(const std::vector<engine::Ref<CharacterRootCtl>>& /*targetList*/) {
  mFireTarget.clear();
}
// PENDING: the spread of the gun in hand; none until guns fire.
float MainPlayerCtl::GetCurRecoilRate() const { return 0.0f; }
float MainPlayerCtl::GetCurGunFireDifAngle() const { return 0.0f; }

void MainPlayerCtl::UpdatePreSelectTarget(Obj* target) {
  mPreSelectTarget = target;
  // PENDING: the selection circle and the collect button's icon follow the offered target.
}
