/*
 * Turns held input into calls on the player component found beside it on the same object. The
 * setters only store flags and axes; OnFrame reads them in a fixed order: forced run, direction,
 * loop break, movement, collect, fire. OnPressFire and ChangeWeapon bypass that step and act at
 * once. A missing player makes each of them do nothing, and a dead one stops the frame step.
 */
#include "game/characters/player/MainPlayerInputCtl.h"

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/characters/combat/WeaponGunObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/tables/EquipData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemDataGameData.h"

void MainPlayerInputCtl::OnFirstFrame() {
  if (engine::Camera* camera = engine::Camera::Main()) mCamTrans = &camera->GetObject();
  mMainPlayer = GetObject().GetComponent<MainPlayerCtl>();
}

MainPlayerCtl* MainPlayerInputCtl::Player() { return mMainPlayer.Get(); }

// Flattening shortens the forward vector of a pitched camera, so it is normalised again: at 60
// degrees down it shrinks to 0.5, and without this a full push would move at half strength.
engine::Vec3 MainPlayerInputCtl::StickDirection(const engine::Object* camera, float horizon, float vertical) {
  if (!camera) return vertical * engine::axis::Forward + horizon * engine::axis::Right;
  engine::Vec3 forward = camera->Forward();
  forward.y = 0.0f;
  forward = engine::Normalize(forward);
  return vertical * forward + horizon * camera->Right();
}

void MainPlayerInputCtl::OnFrame() {
  MainPlayerCtl* player = Player();
  if (!player || player->IsDie) return;

  if (!mIsPressFire && player->IsForceMoveForward() && player->CurFightingState() == PLAYER_FIGHTING_STATE::AIM &&
      !player->IsForceForwardRun() && mVerticalRaw > kForceRunStick && engine::Time::TimeScale() > kForceRunTimeScale)
    player->EnterForceRun();

  engine::Object* camera = mCamTrans.Get();
  mMoveDir = StickDirection(camera, mHorizonRaw, mVerticalRaw);
  if (camera) {
    engine::Vec3 forward = camera->Forward();
    forward.y = 0.0f;
    mCamForward = engine::Normalize(forward);
  }

  // Runs before the movement and on each frame the stick is held, because the player ignores a
  // break in a loop's first 0.4 seconds.
  if (mIsJoyStickPress) player->BreakLoopAnimaHandle();
  // A walk to a target goes on while nobody touches the stick or jumps; either takes control back.
  if (!(player->IsAutoMoving() && !mIsJoyStickPress && !mJump)) player->CtlMove(mMoveDir, mCrouch, mJump);
  // A jump request lasts one frame step, while crouch stays until it is set again.
  mJump = false;

  float now = static_cast<float>(engine::Time::TimeSinceStart());
  // Release does not reset the time, so quick taps are limited too: after a collect at 10.0 the
  // next needs a time past 10.5.
  if (mIsPressCollectBtn && now - collectCount > kCollectRepeat) {
    player->CollectResource();
    collectCount = now;
  }
  if (mIsPressFire) player->Fire(true);
}

void MainPlayerInputCtl::OnPressFire(bool isPress) {
  mIsPressFire = isPress;
  if (MainPlayerCtl* player = Player()) player->Fire(isPress);
}

void MainPlayerInputCtl::ChangeWeapon() {
  MainPlayerCtl* player = Player();
  if (!player) return;
  PLAYER_WEAPONTYPE_STATE state = player->CurWeaponTypeState();
  if (state == PLAYER_WEAPONTYPE_STATE::BOMB) {
    player->SetPreWeaponType();
    return;
  }
  if (state != PLAYER_WEAPONTYPE_STATE::FREE) {
    player->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::FREE);
    return;
  }
  WeaponGunObj* gun = player->CurGunWeaponObj();
  std::shared_ptr<EquipData> equip = WeaponBaseObj::EquipOf(gun);
  // Without equipped gun data the player stays bare-handed.
  if (!equip) return;
  switch (equip->WeaponTypeE()) {
    case WEAPON_TYPE::PISTOL:
      player->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::PISTOL);
      break;
    case WEAPON_TYPE::RIFLE:
      player->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::RIFLE);
      break;
    case WEAPON_TYPE::SHOTGUN:
      player->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::SHOTGUN);
      break;
    default:
      break;
  }
}
