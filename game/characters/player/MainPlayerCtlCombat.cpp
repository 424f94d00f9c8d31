// The player's attacks: the fire button, the fighting state and the target the scene manager offers.

#include "engine/animation/Animator.h"
#include "game/characters/combat/SelectCircle.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/world/SceneItemObj.h"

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
  if (SelectCircle::Exists()) SelectCircle::Instance()->UpdateSelectTarget(target);
  if (!CtlBtnLogic::IsActive()) return;
  CtlBtnLogic* buttons = CtlBtnLogic::Instance();
  if (!target) {
    buttons->DisableCollectBtn();
    return;
  }
  if (target->ObjType() == OBJ_TYPE::BUILDING) {
    buttons->EnableCollectBtn(RESOURCE_TYPE::GRASS);
    return;
  }
  if (target->ObjType() != OBJ_TYPE::RESOURCE) {
    buttons->DisableCollectBtn();
    return;
  }
  auto* item = dynamic_cast<SceneItemObj*>(target);
  auto row = item && item->CurData() ? item->CurData()->ItemData() : nullptr;
  RESOURCE_TYPE kind = row ? row->ResourceType() : RESOURCE_TYPE::GRASS;
  std::shared_ptr<ItemDataGameData> tool;
  if ((kind == RESOURCE_TYPE::TREE || kind == RESOURCE_TYPE::STONE) && IsHaveTargetResourceWeapon(kind, tool) && tool) {
    buttons->EnableCollectBtn(kind);
    int full = tool->GetEquipData() ? tool->GetEquipData()->Endurance : 0;
    buttons->UpdateCollectEndurance(full > 0 ? static_cast<float>(tool->Endurance()) / full : 0.0f);
  } else {
    // Grass, berries, and trees or stone without the tool for them: the hand.
    buttons->EnableCollectBtn(RESOURCE_TYPE::GRASS);
  }
}
