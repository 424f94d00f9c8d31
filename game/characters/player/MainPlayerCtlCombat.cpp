// The player's attacks: the fire button, the fighting state and the target the scene manager offers.

#include "engine/animation/Animator.h"
#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "game/characters/combat/BallisticEffect.h"
#include "game/characters/combat/BulletPool.h"
#include "game/characters/combat/PlayerBombObj.h"
#include "game/characters/combat/SelectCircle.h"
#include "game/characters/combat/WeaponBaseObj.h"
#include "game/characters/combat/WeaponGunObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameEnums.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/core/util/RandomTools.h"
#include "game/core/util/UUID.h"
#include "game/state/AttributeGameData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/ProgressLineLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/PlayerInfoRootLogic.h"
#include "game/world/SceneItemObj.h"
#include "game/world/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace {
// Turns presses and releases of the fire button into sword swings, bare-handed blows, gun shots
// and bomb throws. Fire picks the branch from the weapon type state and what is in hand; the melee
// paths then collect targets and leave the hit and the end of the blow to timers, while a gun
// ray-casts and damages at once. mLastFireTime paces the attacks, mFireTarget holds whom the
// current one strikes, and mCurFightingState drives the animator and gates the bomb release and
// the reload. Damage and weapon wear meet in DamageTargets, and UpdatePreSelectTarget supplies the
// NPC that melee attacks aim at.
constexpr const char* kNotAttackedState = "NotAttackedState";
constexpr float kNotAttackedFade = 0.1f;  // seconds
}  // namespace

// A range test, so it depends on the enum order: whatever lies from PISTOL to SHOTGUN counts as a
// gun, and a new type placed between them becomes one too.
bool MainPlayerCtl::IsGunState() const {
  return mCurWeaponTypeState >= PLAYER_WEAPONTYPE_STATE::PISTOL &&
         mCurWeaponTypeState <= PLAYER_WEAPONTYPE_STATE::SHOTGUN;
}

// While the player is busy the request is dropped, not queued, so callers can't assume the state
// changed. The field is written before the animator check, so the fighting logic also runs without
// an animator.
void MainPlayerCtl::SetFightingState(PLAYER_FIGHTING_STATE state) {
  if (IsBusy()) return;
  mCurFightingState = state;
  if (!mAnimator) return;
  mAnimator->SetInt("FightingState", static_cast<int>(state));
  mAnimator->CrossFade(kNotAttackedState, kNotAttackedFade);
}

// ---- the fire button ----

namespace {
constexpr float kMeleeReach = 2.0f;          // metres: farther, the player walks to the target first
constexpr float kBareHandInterval = 1.0f;    // game seconds between two bare-handed blows
constexpr float kBlowEnd = 0.6f;             // seconds from a blow to its end
constexpr float kSwingHit = 0.4f;            // seconds from a swing to its hit
constexpr float kSwingFade = 0.2f;           // seconds of the cross-fade into a swing
constexpr float kBombHoldInterval = 2.0f;    // game seconds between two bomb holds
constexpr float kBombTapThrow = 0.3f;        // a tap throws this long after the press
constexpr float kBombShortHoldThrow = 0.7f;  // a short hold throws this long after the press
constexpr float kBombTapHold = 0.3f;         // holds under this are taps
constexpr float kBombLongHold = 1.0f;        // holds over this throw at release
constexpr float kMaxBombFlight = 3.5f;       // seconds
constexpr int kSwingSound = 101;
constexpr int kPistolSound = 102;
constexpr int kShotgunSound = 103;
constexpr int kRifleSound = 104;
constexpr int kReloadText = 1001;
constexpr const char* kSwingState = "ComboAttack1";
constexpr int kWeaponLayer = 1;  // the armed upper body

float GameNow() { return static_cast<float>(engine::Time::TimeSinceStart()); }

/// The character a ray met: on the collider's object or one of its parents.
CharacterRootCtl* CharacterOf(engine::Object* object) {
  // The walk starts at the object itself and the nearest character wins; a null object skips the
  // loop and gives null.
  for (engine::Object* o = object; o; o = o->Parent())
    if (auto* character = o->GetComponent<CharacterRootCtl>()) return character;
  return nullptr;
}
}  // namespace

// Takes both edges of the button. Repeated presses are harmless because each attack compares now
// with mLastFireTime and ignores a press that comes too early. The early returns leave
// mPreFireIsPress as it was.
void MainPlayerCtl::Fire(bool isPress) {
  if (IsBusy()) return;
  float now = GameNow();
  if (isPress && mCurWeaponTypeState == PLAYER_WEAPONTYPE_STATE::FREE) {
    if (mCurWeaponObj) {
      if (!MeleeSwing(now)) return;  // walking to the target first
    } else if (IsInGrounded()) {
      if (!BareHandBlow(now)) return;
    }
  } else if (isPress && mCurWeaponTypeState == PLAYER_WEAPONTYPE_STATE::BOMB) {
    // A hold starts only on a fresh press: mPreFireIsPress must be false, so keeping the button
    // down after a throw doesn't begin another one.
    if (mCurBombObj && mCurWeaponObj == mCurBombObj && IsInGrounded() && now - mLastFireTime > kBombHoldInterval &&
        !mPreFireIsPress) {
      mLastFireTime = mFirePressStartTime = now;
      // The throw's end must not strike what the last blow left listed.
      mFireTarget.clear();
      // ATTACK_HOLD is what the release branch below looks for; a release without it throws
      // nothing.
      SetFightingState(PLAYER_FIGHTING_STATE::ATTACK_HOLD);
    }
  } else if (isPress && IsGunState() && mCurGunWeaponObj && mCurWeaponObj == mCurGunWeaponObj) {
    // During a cross-fade on the armed layer, such as a weapon change, the press is dropped.
    if (mAnimator && mAnimator->IsInTransition(kWeaponLayer)) return;
    if (!GunShot(now)) return;
  } else if (!isPress && mCurWeaponTypeState == PLAYER_WEAPONTYPE_STATE::BOMB && mCurBombObj &&
             mCurFightingState == PLAYER_FIGHTING_STATE::ATTACK_HOLD) {
    // The interval is counted again from the release: pressed at 10 s and let go at 11 s, the next
    // hold can start after 13 s.
    mLastFireTime = now;
    SetFightingState(PLAYER_FIGHTING_STATE::HEAVY_ATTACK);
    mFinalAngleVelocity = engine::Vec3(0.0f);
    float held = now - mFirePressStartTime;
    if (held > kBombLongHold) {
      FireBomb();
    } else {
      // The delay is measured from the press, not the release. A tap held 0.1 s waits 0.3 - 0.1 =
      // 0.2 s more; a hold of 0.5 s waits 0.7 - 0.5 = 0.2 s more.
      float delay = held < kBombTapHold ? kBombTapThrow - held : kBombShortHoldThrow - held;
      engine::Ref<MainPlayerCtl> self(this);
      engine::Scheduler::Instance().AddTimer(delay, [self] {
        if (self) self->FireBomb();
      });
    }
    // Marks that no hold is running; the next press writes a real time here.
    mFirePressStartTime = std::numeric_limits<float>::max();
  }
  mPreFireIsPress = isPress;
}

// Returns false only when the player has to walk to the NPC first; a swing and a press ignored for
// timing both return true. The walk ends in MoveDoneFireAction, which presses fire again and comes
// back here within reach.
bool MainPlayerCtl::MeleeSwing(float now) {
  auto equip = WeaponBaseObj::EquipOf(mCurWeaponObj.Get());
  // In the air a swing is allowed only as a follow-up to one already under way.
  if (!IsInGrounded() && mCurFightingState != PLAYER_FIGHTING_STATE::COMBO_ATTACK_1) return true;
  if (now - mLastFireTime <= (equip ? equip->AttackIntervalS() : 0.0f)) return true;
  mFireTarget.clear();
  auto* npc = mPreSelectTarget && mPreSelectTarget->ObjType() == OBJ_TYPE::NPC
                  ? dynamic_cast<CharacterRootCtl*>(mPreSelectTarget.Get())
                  : nullptr;
  if (npc) {
    engine::Vec3 d = GetObject().Position() - npc->GetObject().Position();
    // Compares squared lengths to spare a root: an offset of (1.5, 0, 1.5) gives 4.5, which is at
    // least 2 * 2 = 4, so the player walks.
    if (glm::dot(d, d) >= kMeleeReach * kMeleeReach) {
      engine::Ref<MainPlayerCtl> self(this);
      MoveTo(npc->GetObject().Position(), kMeleeReach, [self] {
        if (self) self->MoveDoneFireAction();
      });
      return false;
    }
  }
  mLastFireTime = now;
  // The swing's end and the armed hit go to whatever the weapon cell holds by then.
  if (npc) {
    FaceDirection(GetObject().Position() - npc->GetObject().Position());
    if (SceneManager* manager = CurSceneManager())
      if (equip) mFireTarget = manager->GetNpcInSector(GetObject(), equip->AtkAngleMinF(), equip->AtkDisMeter());
    // The sector search may leave out the chosen NPC, or not run at all without a table row or
    // scene manager, so the NPC is added if absent. The check keeps it from being listed, and
    // hurt, twice.
    bool listed = false;
    for (const auto& t : mFireTarget) listed = listed || t.Get() == npc;
    if (!listed) mFireTarget.emplace_back(npc);
  }
  if (mAnimator) mAnimator->CrossFade(kSwingState, kSwingFade);
  SetFightingState(PLAYER_FIGHTING_STATE::COMBO_ATTACK_1);
  PlaySound(kSwingSound);
  mFinalAngleVelocity = engine::Vec3(0.0f);
  engine::Scheduler& timers = engine::Scheduler::Instance();
  // The previous swing's end must not cut this one short. With an interval of 0.5 s, the old end
  // due at 0.6 s would put a swing begun at 0.5 s back to idle after 0.1 s.
  timers.CancelTimer(attackTimer);
  engine::Ref<MainPlayerCtl> self(this);
  attackTimer = timers.AddTimer(kBlowEnd, [self] {
    if (self) self->ShootFinished();
  });
  // A swing with no NPC chosen hits nothing.
  if (npc) {
    // The hit gets its own copy, because another press may clear mFireTarget within the 0.4 s. Its
    // timer isn't kept in attackTimer, so cancelling the end of the swing leaves the hit in place.
    auto targets = mFireTarget;
    timers.AddTimer(kSwingHit, [self, targets] {
      if (self) self->DamageTargets(targets, true);
    });
  }
  return true;
}

// Works like MeleeSwing without a weapon: one target, no sector search, and no wear.
bool MainPlayerCtl::BareHandBlow(float now) {
  if (now - mLastFireTime <= kBareHandInterval) return true;
  mFireTarget.clear();
  auto* npc = mPreSelectTarget && mPreSelectTarget->ObjType() == OBJ_TYPE::NPC
                  ? dynamic_cast<CharacterRootCtl*>(mPreSelectTarget.Get())
                  : nullptr;
  engine::Ref<MainPlayerCtl> self(this);
  if (npc) {
    engine::Vec3 d = GetObject().Position() - npc->GetObject().Position();
    if (glm::dot(d, d) >= kMeleeReach * kMeleeReach) {
      MoveTo(npc->GetObject().Position(), kMeleeReach, [self] {
        if (self) self->MoveDoneFireAction();
      });
      return true;
    }
    mFireTarget.emplace_back(npc);
  }
  mLastFireTime = now;
  SetFightingState(PLAYER_FIGHTING_STATE::SHOOT);
  ForceSetSpeed(engine::Vec3(0.0f), engine::Vec3(0.0f));
  engine::Scheduler& timers = engine::Scheduler::Instance();
  timers.CancelTimer(attackTimer);
  auto targets = mFireTarget;
  bool withTarget = npc != nullptr;
  // The end of the blow and its damage share one timer, so cancelling attackTimer drops both.
  attackTimer = timers.AddTimer(kBlowEnd, [self, targets, withTarget] {
    if (!self) return;
    self->ShootFinished();
    if (withTarget) self->DamageTargets(targets, false);
  });
  if (npc) FaceDirection(GetObject().Position() - npc->GetObject().Position());
  return true;
}

// Fires one shot, which may be several rays. It costs one bullet and one point of endurance
// however many rays hit.
bool MainPlayerCtl::GunShot(float now) {
  if (mIsForceForwardRun) ExitForceRun();
  mExitForceForwardRunStartTime = engine::Time::RealTimeSinceStartup();
  engine::Ref<WeaponGunObj> gun = mCurGunWeaponObj;
  std::shared_ptr<EquipBaseGameData> record = gun->WeaponData();
  auto equip = WeaponBaseObj::EquipOf(gun.Get());
  // A worn-out gun or a shot inside the attack interval is ignored; the interval is what sets the
  // rate of fire while the button stays down.
  if (!record || !equip || record->CurEndurance() <= 0 || now - mLastFireTime <= equip->AttackIntervalS()) return true;
  if (gun->CurBullet() == 0) {
    if (mCurFightingState != PLAYER_FIGHTING_STATE::RELOAD) Reload();
    return true;
  }
  // Added before the rays are cast, so this shot's own recoil already widens its spread; the sum
  // stops at the weapon's maximum.
  mCurRecoilAngle = std::min(mCurRecoilAngle + equip->RecoilAngleF(), equip->RecoilAngleMaxF());
  mFireTarget.clear();
  mLastFireTime = now;
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  // Without a camera or a physics world no ray is cast, yet the shot still goes on below as a
  // miss, with its sound and its wear.
  if (mMainCamera && physics) {
    auto [from, ahead] = GunAimLine();
    engine::Quat aim = engine::LookRotation(ahead);
    // All layers except the player's own, since the ray starts inside the player's body.
    uint32_t mask = ~(1u << static_cast<int>(LAYER_DEFINE::MAINPLAYER));
    for (int i = 0; i < equip->ShotBulletNum; ++i) {
      float spread = GetCurGunFireDifAngle();
      float pitch = RandomTools::Range(-spread, spread);
      float yaw = RandomTools::Range(-spread, spread);
      // The random pitch and yaw turn the forward axis first and the aim turns the result, so the
      // spread is centred on the aim line.
      engine::Vec3 dir = aim * (engine::EulerToQuat(engine::Vec3(pitch, yaw, 0.0f)) * engine::axis::Forward);
      engine::RaycastHit hit;
      if (!physics->Raycast(from, dir, equip->AtkDisMeter(), mask, hit)) continue;
      engine::ParticleSystem* effect = nullptr;
      CharacterRootCtl* npc =
          hit.layer == static_cast<int>(LAYER_DEFINE::NPC) ? CharacterOf(hit.object.Get()) : nullptr;
      // An NPC met by several rays is listed once for each, and DamageTargets strikes each entry:
      // three of five pellets on one NPC deal three times the attack.
      if (npc) mFireTarget.emplace_back(npc);
      if (BulletPool::Exists())
        effect = npc ? BulletPool::Instance()->GetBloodBullet() : BulletPool::Instance()->GetBullet();
      if (effect) {
        effect->GetObject().SetPosition(hit.point);
        // A look rotation needs an up vector that isn't parallel to its direction, so on floors
        // and ceilings, where the normal is almost vertical, the Z axis stands in.
        effect->GetObject().SetRotation(engine::LookRotation(
            hit.normal, std::fabs(hit.normal.y) > 0.99f ? engine::Vec3(0.0f, 0.0f, 1.0f) : engine::axis::Up));
      }
    }
  }
  gun->Shot();
  PlaySound(mCurWeaponTypeState == PLAYER_WEAPONTYPE_STATE::SHOTGUN ? kShotgunSound
            : mCurWeaponTypeState == PLAYER_WEAPONTYPE_STATE::RIFLE ? kRifleSound
                                                                    : kPistolSound);
  // Has to come before the Reload below, or SHOOT would overwrite the RELOAD state.
  SetFightingState(PLAYER_FIGHTING_STATE::SHOOT);
  // With one point left this shot uses up the gun, so the bullet count and the reload no longer
  // matter.
  if (record->CurEndurance() > 1) {
    gun->SetCurBullet(gun->CurBullet() - 1);
    if (gun->CurBullet() < 1) Reload();
  }
  // The list was cleared above, so empty means that no ray of this shot met an NPC.
  if (mFireTarget.empty()) {
    // A miss wears only the model's record; the cell learns of it on the next hit or map.
    record->SetCurEndurance(record->CurEndurance() - 1);
    if (record->CurEndurance() < GameDefine::EquipAlarmVal) {
      if (record->CurEndurance() < 1) {
        UnEquipItem(record->ItemData(), nullptr, true);
        PlayerInfoRootLogic::UpdateEquipInfo();
      }
      RefreshFireControls();
    }
  } else {
    DamageTargets(mFireTarget, true);
  }
  return true;
}

namespace {
constexpr float kShoulderHeight = 1.4f;  // metres above the feet a shot leaves from

// Drops the vertical part and normalizes: (3, 5, 4) becomes (0.6, 0, 0.8). A vector pointing
// almost straight up or down has no heading left, and normalizing it would divide by about zero,
// hence the fallback.
engine::Vec3 LevelHeading(const engine::Vec3& v, const engine::Vec3& fallback) {
  engine::Vec3 flat(v.x, 0.0f, v.z);
  return glm::length(flat) > 1e-4f ? glm::normalize(flat) : fallback;
}
}  // namespace

// Returns the start point and the level direction of a shot. The camera's pitch is ignored, so
// looking up or down doesn't tilt the aim. The heading falls back from the camera to the body,
// then to the world's forward axis.
std::pair<engine::Vec3, engine::Vec3> MainPlayerCtl::GunAimLine() const {
  const engine::Object& body = GetObject();
  engine::Vec3 ahead = LevelHeading(mMainCamera ? mMainCamera->GetObject().Forward() : body.Forward(),
                                    LevelHeading(body.Forward(), engine::axis::Forward));
  return {body.Position() + engine::axis::Up * kShoulderHeight, ahead};
}

engine::Vec3 MainPlayerCtl::BombThrowDirection() const {
  const engine::Object& body = GetObject();
  engine::Vec3 ahead = LevelHeading(mMainCamera ? mMainCamera->GetObject().Forward() : body.Forward(),
                                    LevelHeading(body.Forward(), engine::axis::Forward));
  engine::Vec3 right = glm::cross(engine::axis::Up, ahead);
  // A positive BombRightDis turns the throw away from the right vector: with BombForwardDis 4 and
  // BombRightDis 3 the result is 0.8 ahead and -0.6 right. If both are zero, the plain heading is
  // returned.
  engine::Vec3 dir = ahead * BombForwardDis - right * BombRightDis;
  return glm::length(dir) > 1e-4f ? glm::normalize(dir) : ahead;
}

void MainPlayerCtl::MoveDoneFireAction() { Fire(true); }

// Entry for callers that don't know whether the blow was armed: anything in hand counts as armed,
// and DamageTargets then wears the weapon cell's model.
void MainPlayerCtl::DamageOperation(const std::vector<engine::Ref<CharacterRootCtl>>& targetList) {
  DamageTargets(targetList, mCurWeaponObj.Get() != nullptr);
}

// The gun takes precedence over the cold weapon; null when neither model exists.
WeaponBaseObj* MainPlayerCtl::WeaponCellModel() const {
  if (mCurGunWeaponObj) return mCurGunWeaponObj.Get();
  return mmCurColdWeaponObj.Get();
}

// A copy of the list: a blow that kills may change the list it came from (the fire targets) while this runs.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void MainPlayerCtl::DamageTargets(std::vector<engine::Ref<CharacterRootCtl>> targetList, bool armed) {
  // A blow that strikes nobody wears nothing here; GunShot handles the wear of a missed shot
  // itself.
  if (targetList.empty()) return;
  int atk = GetAttributeGameData() ? GetAttributeGameData()->CurAtk() : 0;
  for (const auto& target : targetList)
    if (target) target->ChangeHpDamage(atk, 0);
  // The wear goes to the weapon of the cell, whatever is in hand when the blow lands.
  engine::Ref<WeaponBaseObj> weapon(armed ? WeaponCellModel() : nullptr);
  if (!weapon || !weapon->WeaponData()) return;
  std::shared_ptr<EquipBaseGameData> record = weapon->WeaponData();
  record->SetCurEndurance(record->CurEndurance() - 1);
  // Wear is kept twice, in the model's record and in the equipment cell, and both must drop
  // together. It is one point per call, not per target.
  ReduceEquipEndurance(EQUIP_PART_TYPE::WEAPON, 1);
  if (record->CurEndurance() < GameDefine::EquipAlarmVal) {
    // ReduceEquipEndurance has already thrown away a cell worn out; the record follows it.
    if (record->CurEndurance() <= 0 && weapon.Get() == WeaponCellModel()) {
      UnEquipItem(record->ItemData(), nullptr, true);
      PlayerInfoRootLogic::UpdateEquipInfo();
    }
    RefreshFireControls();
  }
}

// Leaves the attack state: guns go back to aiming, melee and bare hands to idle. The bomb state
// matches neither branch and is left alone.
void MainPlayerCtl::ShootFinished() {
  if (IsGunState()) {
    WeaponGunObj* gun = mCurGunWeaponObj.Get();
    std::shared_ptr<EquipBaseGameData> record = gun ? gun->WeaponData() : nullptr;
    if (record && record->CurEndurance() == 0 && record->BackBulletNum() > 0) {
      // Aiming is set only when no reload is in progress, so the end of a shot doesn't break one
      // off.
      SetFightingState(PLAYER_FIGHTING_STATE::RELOAD);
    } else if (mCurFightingState != PLAYER_FIGHTING_STATE::RELOAD) {
      SetFightingState(PLAYER_FIGHTING_STATE::AIM);
    }
  } else if (mCurWeaponTypeState == PLAYER_WEAPONTYPE_STATE::FREE) {
    SetFightingState(PLAYER_FIGHTING_STATE::IDLE);
  }
}

void MainPlayerCtl::HeavyAttackShootFinished() {
  SetFightingState(PLAYER_FIGHTING_STATE::IDLE);
  auto equip = WeaponBaseObj::EquipOf(mCurWeaponObj.Get());
  if (!mFireTarget.empty() && equip) {
    // Iterates over a copy, since a kill may change mFireTarget during the loop. For the same
    // reason the target is tested again after the damage, and only a survivor is stunned.
    auto targets = mFireTarget;
    for (const auto& target : targets) {
      if (!target) continue;
      target->ChangeHpDamage(equip->HeavyAtk, 0);
      if (target && !target->IsDie) target->StunBegin(equip->StunTimeS());
    }
  }
  mFireTarget.clear();
}

// Starts the reload state and its progress bar. The bullets aren't added here: OnReloadFinished
// fills the gun, and the timer below merely closes the bar after the same reloadTime.
void MainPlayerCtl::Reload() {
  // Only a gun in hand reloads.
  if (!IsGunState() || !mCurGunWeaponObj || mCurWeaponObj != mCurGunWeaponObj) return;
  auto equip = WeaponBaseObj::EquipOf(mCurGunWeaponObj.Get());
  if (!equip) return;
  if (mIsForceForwardRun) ExitForceRun();
  SetFightingState(PLAYER_FIGHTING_STATE::RELOAD);
  float reloadTime = equip->ReloadTimeS();
  if (UIManager::Exists()) {
    UIManager::Instance()->ShowUI(UIInfo::ProgressLineRoot, [reloadTime](bool, const std::any&) {
      if (!ProgressLineLogic::Exists()) return;
      ProgressLineLogic::Instance()->SetTargetProgressTime(reloadTime, true);
      ProgressLineLogic::Instance()->ResetLabel(DataManager::GetTextById(kReloadText));
    });
  }
  engine::Scheduler::Instance().AddTimer(reloadTime, [] {
    if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::ProgressLineRoot);
  });
}

void MainPlayerCtl::OnReloadFinished() {
  if (!IsGunState()) return;
  WeaponGunObj* gun = mCurGunWeaponObj.Get();
  if (!gun || !gun->WeaponData()) return;
  // Each shot also costs a point of endurance, so the gun is never loaded with more than it can
  // still fire: a maximum of 30 with 12 endurance left loads 12.
  gun->SetCurBullet(std::min(gun->MaxBullet(), gun->WeaponData()->CurEndurance()));
  SetFightingState(PLAYER_FIGHTING_STATE::AIM);
}

// Throws along the preview arc, takes one bomb from the ITEM cell, then either refreshes the
// button or puts the empty weapon away. Without a record or table row nothing is thrown or used.
void MainPlayerCtl::FireBomb() {
  // A delayed throw throws the bomb the hold began with, whatever the hand holds by now.
  WeaponBaseObj* bomb = mCurBombObj.Get();
  std::shared_ptr<EquipBaseGameData> record = bomb ? bomb->WeaponData() : nullptr;
  auto equip = WeaponBaseObj::EquipOf(bomb);
  BallisticEffect* arc = BombBallisticEffect();
  if (!record || !equip) return;
  if (BulletPool::Exists() && arc)
    if (PlayerBombObj* thrown = BulletPool::Instance()->GetPlayerBomb())
      thrown->ResetLogicPlayerBomb(arc->StartPos, arc->FinalPos, arc->SpeedDir, equip->AtkDisMeter(),
                                   equip->ExploreTimeS(), equip->Atk, std::min(arc->MoveTime, kMaxBombFlight));
  if (arc) arc->GetObject().SetActive(false);
  const auto& equipPack = EquipPackContainer();
  auto cell = equipPack ? equipPack->GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::ITEM)) : nullptr;
  // Stays 0 when the cell is missing, empty or holds its last bomb. From a stack of 3 it becomes 2
  // and the bomb model is kept.
  int left = 0;
  if (cell && !cell->IsEmpty()) {
    if (cell->StackNum() <= 1) {
      // The last bomb turns the cell into an empty one, with a new UUId so that it no longer
      // shares the spent item's identity.
      cell->SetItemId(-1);
      cell->SetStackNum(0);
      cell->SetEndurance(0);
      cell->UUId = UUID::GenUUID();
    } else {
      cell->SetStackNum(cell->StackNum() - 1);
      left = cell->StackNum();
    }
  }
  // The model's item data follows the cell, so the button update below shows the new count.
  if (record->ItemData()) record->ItemData()->SetStackNum(std::max(0, left));
  if (left > 0) {
    if (CtlBtnLogic::Exists()) CtlBtnLogic::Instance()->UpdateEquipItem(record->ItemData());
    return;
  }
  // By the time of a delayed throw the player may have changed weapons; the previous weapon type
  // is restored only if this bomb is still in hand, and before its model is dropped.
  bool inHand = mCurWeaponObj.Get() == bomb;
  if (inHand) SetPreWeaponType();
  DropWeaponModel(bomb);
  if (CtlBtnLogic::Exists()) CtlBtnLogic::Instance()->UpdateEquipItem(nullptr);
}

// How unsteady the aim is: 1 in the air, 0 for cold weapons, bombs or no table row, otherwise the
// larger of movement and recoil. Speed 3 at a walk speed of 4 and recoil 2 of 10 give max(0.75,
// 0.2) = 0.75. Moving faster than the walk speed exceeds 1, so callers must clamp.
float MainPlayerCtl::GetCurRecoilRate() const {
  if (!mIsGrounded) return 1.0f;
  auto equip = WeaponBaseObj::EquipOf(mCurWeaponObj.Get());
  if (!equip || equip->WeaponTypeE() == WEAPON_TYPE::COLD_WEAPON || equip->WeaponTypeE() == WEAPON_TYPE::BOMB)
    return 0.0f;
  float walk = equip->WalkSpeedMeter() > 0.0f ? mCurSpeed / equip->WalkSpeedMeter() : 0.0f;
  float recoil = equip->RecoilAngleMaxF() > 0.0f ? mCurRecoilAngle / equip->RecoilAngleMaxF() : 0.0f;
  return std::max(walk, recoil);
}

float MainPlayerCtl::GetCurGunFireDifAngle() const {
  auto equip = WeaponBaseObj::EquipOf(mCurWeaponObj.Get());
  if (!mCurWeaponObj) return 0.0f;
  float minAngle = equip ? equip->AtkAngleMinF() : 0.0f;
  float maxAngle = equip ? equip->AtkAngleMaxF() : 0.0f;
  // The table angles span both sides of the aim, so half of each is the largest deviation to one
  // side. With angles 2 and 10 and a rate of 0.5 the result is 3, and GunShot draws pitch and yaw
  // from -3 to 3.
  return engine::Lerp(minAngle / 2.0f, maxAngle / 2.0f, engine::Clamp01(GetCurRecoilRate()));
}

// Stores the target that the next melee press reads, then matches the select circle and the
// collect button to it. Null is valid and clears the selection; the target is stored even when the
// buttons aren't active.
void MainPlayerCtl::UpdatePreSelectTarget(Obj* target) {
  mPreSelectTarget = target;
  if (SelectCircle::Exists()) SelectCircle::Instance()->UpdateSelectTarget(target);
  if (!CtlBtnLogic::IsActive()) return;
  CtlBtnLogic* buttons = CtlBtnLogic::Instance();
  if (!target) {
    buttons->DisableCollectBtn();
    return;
  }
  // Buildings share the bare-hand button with grass.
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
  // An item without data or a table row is treated as grass, so it can still be collected by hand.
  RESOURCE_TYPE kind = row ? row->ResourceType() : RESOURCE_TYPE::GRASS;
  std::shared_ptr<ItemDataGameData> tool;
  if ((kind == RESOURCE_TYPE::TREE || kind == RESOURCE_TYPE::STONE) && IsHaveTargetResourceWeapon(kind, tool) && tool) {
    buttons->EnableCollectBtn(kind);
    // Share of endurance left for the button: 30 of 120 shows 0.25. A tool without equipment data
    // gives 0 instead of a division by zero.
    int full = tool->GetEquipData() ? tool->GetEquipData()->Endurance : 0;
    buttons->UpdateCollectEndurance(full > 0 ? static_cast<float>(tool->Endurance()) / full : 0.0f);
  } else {
    // Grass, berries, and trees or stone without the tool for them: the hand.
    buttons->EnableCollectBtn(RESOURCE_TYPE::GRASS);
  }
}
