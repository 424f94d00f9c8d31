/*
 * Sets up the player controller and gives the rest of it access to shared game state. OnCreate
 * runs Init, which gathers components, animator keys and clips before the base set-up and the
 * saved weapon; OnFirstFrame then retries the lookups that found nothing. Containers and the sound
 * manager are fetched on first use and kept, while player data and the scene manager are asked for
 * on each call. The tutorial functions share a single callback slot that is emptied when it fires.
 */
#include "game/characters/player/MainPlayerCtl.h"

#include "engine/animation/Animator.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/characters/combat/BallisticEffect.h"
#include "game/characters/combat/BulletPool.h"
#include "game/characters/combat/ObjManager.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/util/ResourcesManager.h"
#include "game/state/ItemContainer.h"
#include "game/state/PlayerDataManager.h"
#include "game/world/TransDicts.h"

namespace {
constexpr const char* kCameraTargetName = "CameraTargetObj";
}

void MainPlayerCtl::Describe(engine::Fields<MainPlayerCtl>& fields) {
  fields.Optional("WeaponRoot", &MainPlayerCtl::WeaponRoot);
  fields.Optional("HeadRoot", &MainPlayerCtl::HeadRoot);
  fields.Optional("RootBone", &MainPlayerCtl::RootBone);
  fields.Optional("upperBodyBone", &MainPlayerCtl::upperBodyBone);
  fields.Optional("PlayerFacePos", &MainPlayerCtl::PlayerFacePos);
  fields.Optional("PlayerBombStartPos", &MainPlayerCtl::PlayerBombStartPos);
  fields.Optional("AxeEffect", &MainPlayerCtl::AxeEffect);
  fields.Optional("PickAxeEffect", &MainPlayerCtl::PickAxeEffect);
  fields.Optional("BombRightDis", &MainPlayerCtl::BombRightDis);
  fields.Optional("BombForwardDis", &MainPlayerCtl::BombForwardDis);
  fields.Optional("IdleAnimation", &MainPlayerCtl::IdleAnimation);
  fields.Optional("RifleForwardRun", &MainPlayerCtl::RifleForwardRun);
  fields.Optional("NoWeaponForwardRun", &MainPlayerCtl::NoWeaponForwardRun);
  fields.Optional("MoveAnimationList", &MainPlayerCtl::MoveAnimationList);
  fields.Optional("MovingTurnSpeed", &MainPlayerCtl::mMovingTurnSpeed);
  fields.Optional("StationaryTurnSpeed", &MainPlayerCtl::mStationaryTurnSpeed);
  fields.Optional("JumpPower", &MainPlayerCtl::mJumpPower);
  fields.Optional("MoveSpeedMultiplier", &MainPlayerCtl::mMoveSpeedMultiplier);
  fields.Optional("GroundCheckDistance", &MainPlayerCtl::mGroundCheckDistance);
  // The flag is declared in the base class, so its address is a pointer to a member of
  // CharacterRootCtl. The cast turns it into a pointer to a member of MainPlayerCtl, the type this
  // field table works with.
  fields.Optional("InvincibleFlag", static_cast<bool MainPlayerCtl::*>(&CharacterRootCtl::InvincibleFlag));
  // The ends of the shoot, reload and throw clips.
  fields.Handler("ShootFinished", &MainPlayerCtl::ShootFinished);
  fields.Handler("OnReloadFinished", &MainPlayerCtl::OnReloadFinished);
  fields.Handler("HeavyAttackShootFinished", &MainPlayerCtl::HeavyAttackShootFinished);
  fields.Optional("invincibleFlashSkinPercent",
                  static_cast<float MainPlayerCtl::*>(&CharacterRootCtl::invincibleFlashSkinPercent));
}

void MainPlayerCtl::OnCreate() { Init(); }

void MainPlayerCtl::Init() {
  ObjManager::SetMainPlayer(this);
  engine::Object& self = GetObject();
  mAnimator = self.GetComponent<engine::Animator>();
  mRigidbody = self.GetComponent<engine::Rigidbody>();
  mCapsule = self.GetComponent<engine::CapsuleCollider>();
  if (mCapsule) {
    mCapsuleHeight = mCapsule->Height();
    mCapsuleCenter = mCapsule->Center();
  }
  // Locks rotation about x and z but leaves y free, so physics cannot tip the body over while it
  // can still turn.
  if (mRigidbody) mRigidbody->SetFreezeRotation(true, false, true);
  // Copied from the current value instead of relying on the default 0.5, because the template can
  // override GroundCheckDistance.
  mOrigGroundCheckDistance = mGroundCheckDistance;

  ParameterForwardFloatHash = engine::AnimatorHash("Forward");
  ParameterTurnFloatHash = engine::AnimatorHash("Turn");
  ParameterCrouchBoolHash = engine::AnimatorHash("Crouch");
  ParameterOnGroundBoolHash = engine::AnimatorHash("OnGround");
  ParameterJumpFloatHash = engine::AnimatorHash("Jump");
  ParameterJumpLegFloatHash = engine::AnimatorHash("JumpLeg");
  ParameterJumpHighBoolHash = engine::AnimatorHash("JumpHigh");
  ParameterWeaponTypeStateHash = engine::AnimatorHash("WeaponTypeState");
  ParameterFightingStateHash = engine::AnimatorHash("FightingState");
  TagHashGrounded = engine::AnimatorHash("Grounded");
  // This key includes the layer name, unlike the bare names hashed above.
  IdleStateNameHash = engine::AnimatorHash("Base Layer.Idle");
  // The dictionary is copied by value, so bones added to the TransDicts component later do not
  // show up here.
  if (TransDicts* bones = self.GetComponentInChildren<TransDicts>(true)) BonesTrsDict = bones->TransDict;
  mAnimatorStateHash.fill(0);
  if (engine::Camera* camera = engine::Camera::Main()) mMainCamera = camera;
  CamLookTargetObj = engine::World::Current().FindObject(kCameraTargetName);

  for (MoveAnimation& animation : MoveAnimationList) animation.Init();
  IdleAnimation.Init();
  RifleForwardRun.Init();
  NoWeaponForwardRun.Init();

  // The qualified name is needed: Init is virtual, and a plain call would re-enter this method
  // without end.
  CharacterRootCtl::Init();
  InitWeapon();
}

void MainPlayerCtl::OnFirstFrame() {
  mBulletPool = BulletPool::Instance();
  // Parts of the map may be made after the player: look again for what set-up did not find.
  engine::Object& self = GetObject();
  if (!mAnimator) mAnimator = self.GetComponent<engine::Animator>();
  if (!mRigidbody) {
    mRigidbody = self.GetComponent<engine::Rigidbody>();
    if (mRigidbody) mRigidbody->SetFreezeRotation(true, false, true);
  }
  // The lookup runs only while the capsule is missing, and height and centre are stored only if it
  // finds one. The size taken in Init is therefore not overwritten.
  if (!mCapsule && (mCapsule = self.GetComponent<engine::CapsuleCollider>())) {
    mCapsuleHeight = mCapsule->Height();
    mCapsuleCenter = mCapsule->Center();
  }
  // The template may list the animator after the controller: the states chosen at set-up reach it now.
  if (mAnimator) {
    mAnimator->SetInt("WeaponTypeState", static_cast<int>(mCurWeaponTypeState));
    mAnimator->SetInt("FightingState", static_cast<int>(mCurFightingState));
  }
  if (!mMainCamera)
    if (engine::Camera* camera = engine::Camera::Main()) mMainCamera = camera;
  if (!CamLookTargetObj) CamLookTargetObj = engine::World::Current().FindObject(kCameraTargetName);
}

// The timers live in the shared scheduler, not in this object. Cancelling them here keeps a
// pending callback from running on a destroyed controller.
void MainPlayerCtl::OnDestroy() {
  engine::Scheduler& timers = engine::Scheduler::Instance();
  timers.CancelTimer(attackTimer);
  timers.CancelTimer(mCollectResourceHandle);
  timers.CancelTimer(mLoopAnimaHandle);
  timers.CancelTimer(mUseItemHandle);
}

void MainPlayerCtl::Reset() { CharacterRootCtl::Reset(); }

// Without a game manager it falls back to the inherited record, so callers still get a valid
// reference, though the pointer in it may be empty.
const std::shared_ptr<AttributeGameData>& MainPlayerCtl::GetAttributeGameData() const {
  if (GameManager* game = GameManager::Instance()) return game->PlayerData().GetAttributeGameData();
  return mAttributeGameData;
}

bool MainPlayerCtl::IsBusy() const { return IsDie || mIsUsingItem || mLoopAnimaFlag; }

::SoundManager* MainPlayerCtl::GetSoundManager() {
  // A failed lookup is not remembered: the result stays null and the next call tries again.
  if (!mSoundManager) mSoundManager = ::SoundManager::Instance();
  return mSoundManager.Get();
}

void MainPlayerCtl::PlaySound(int id) {
  if (::SoundManager* sound = GetSoundManager()) sound->PlaySoundEffect(id, 1.0f);
}

PlayerDataManager* MainPlayerCtl::PlayerData() { return GameManager::CurPlayerData(); }

// Returns null without a game manager. The raw pointer gives the caller no ownership.
SceneManager* MainPlayerCtl::CurSceneManager() {
  GameManager* game = GameManager::Instance();
  return game ? game->CurSceneManager().get() : nullptr;
}

// While there is no player data the member stays empty and each call tries again. Once filled, it
// is returned without asking the player model, so a container swapped there goes unnoticed until
// this member is cleared.
const std::shared_ptr<ItemContainer>& MainPlayerCtl::EquipPackContainer() {
  if (!mEquipPackContainer)
    if (PlayerDataManager* player = PlayerData()) mEquipPackContainer = player->EquipPackContainer();
  return mEquipPackContainer;
}

const std::shared_ptr<ItemContainer>& MainPlayerCtl::BackpackContainer() {
  if (!mBackpackContainer)
    if (PlayerDataManager* player = PlayerData()) mBackpackContainer = player->BackPackContainer();
  return mBackpackContainer;
}

// The reference is valid even without player data: it then points to a static array shared by such
// calls. Names written to that array do not reach the player model.
MainPlayerCtl::PartNames& MainPlayerCtl::TargetPartModelId() {
  static PartNames none;
  PlayerDataManager* player = PlayerData();
  return player ? player->TargetPartModelId() : none;
}

MainPlayerCtl::PartNames& MainPlayerCtl::PartModelId() {
  static PartNames none;
  PlayerDataManager* player = PlayerData();
  return player ? player->PartModelId() : none;
}

void MainPlayerCtl::SetTargetPartObjId(EQUIP_PART_TYPE type, const std::string& id) {
  size_t index = static_cast<size_t>(type);
  // Drops COUNT and anything above it. A negative value is dropped as well, since the cast to
  // size_t makes it huge.
  if (index < kPartCount) TargetPartModelId()[index] = id;
}

BallisticEffect* MainPlayerCtl::BombBallisticEffect() {
  // One aim line per player, made on the first hold and kept hidden between throws.
  if (!mBombBallisticEffect) {
    ResourcesManager::Loaded loaded = ResourcesManager::LoadAndInstantiate("Items/BallisticEffect");
    if (engine::Object* made = loaded.instance.Get()) {
      mBombBallisticEffect = made->GetComponent<BallisticEffect>();
      made->SetActive(false);
      // A template without a BallisticEffect leaves the member empty, so each later call loads
      // again. Destroying the instance keeps those attempts from piling up hidden objects.
      if (!mBombBallisticEffect) engine::World::Current().Destroy(made);
    }
  }
  return mBombBallisticEffect.Get();
}

void MainPlayerCtl::RegisterTutorialEvent(TutorialManager::OnClickTutorialBtn tutorialEvent) {
  mOnClickTutorialBtn = std::move(tutorialEvent);
}

void MainPlayerCtl::CheckTutorialEvent(TUTORIAL_STEP targetStep) {
  // A report for another step leaves the callback in place, waiting for its own step.
  if (!mOnClickTutorialBtn || TutorialManager::CurStep() != targetStep) return;
  // The slot is emptied before the call, so the callback can register a follow-up that is not
  // wiped when it returns. The explicit null is there because a moved-from callable need not be
  // empty.
  auto callback = std::move(mOnClickTutorialBtn);
  mOnClickTutorialBtn = nullptr;
  callback(false);
}

void MainPlayerCtl::ClearTutorialEvent() { mOnClickTutorialBtn = nullptr; }

void MainPlayerCtl::SelectTarget(Obj* obj) { mCurSelectTarget = obj; }
