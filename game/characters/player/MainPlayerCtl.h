#pragma once
// The player character of a play map: one per map, made by the object factory from "PlayerRoot/PlayerRoot". It
// walks (unarmed by the clips' root motion, armed at set speeds while facing the camera's way), jumps, climbs
// ledges, runs to targets by itself, wears and swaps equipment and weapon models, fights, works on scene objects
// and uses items. The player's state itself (containers, hit points, vitals) lives in the player model; the
// controller keeps references into it and writes back to it.
//
// The body is moved by physics only: frame code writes the target velocities, and each physics step steers the
// rigid body towards them. The animator never moves the body, except while climbing.

#include "engine/animation/AnimatorGraph.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/characters/player/MoveAnimationField.h"
#include "game/core/DelegateDefine.h"
#include "game/core/records/MoveAnimation.h"
#include "game/ui/TutorialManager.h"
#include "game/world/QuenbySimpleBundleTool.h"

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Camera;
class CapsuleCollider;
class Object;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

class BallisticEffect;
class BulletPool;
class BuildingData;
class BuildingItemObj;
class EquipBaseGameData;
class EquipData;
class ItemContainer;
class ItemDataGameData;
class PlayerDataManager;
class ResourceItemObj;
class SceneItemGameData;
class SceneManager;
class SoundManager;
class WeaponBaseObj;
class WeaponGunObj;

/// What the player holds; also the animator integer "WeaponTypeState".
enum class PLAYER_WEAPONTYPE_STATE {
  FREE = 0,
  PISTOL = 1,
  RIFLE = 2,
  SHOTGUN = 3,
  BOMB = 4,
  TRAP = 5,
  FOOD = 6,
  COUNT = 7
};

/// What the player is doing with it; also the animator integer "FightingState".
enum class PLAYER_FIGHTING_STATE {
  IDLE = 0,
  AIM = 1,
  SHOOT = 2,
  RELOAD = 3,
  COLLECT_GRASS = 4,
  COLLECT_WOOD = 5,
  COLLECT_STONE = 6,
  ATTACK_HOLD = 7,
  HEAVY_ATTACK = 8,
  COMBO_ATTACK_1 = 9,
  COMBO_ATTACK_2 = 10,
  PRODUCE_ITEM = 11,
  GET_ITEM = 12,
  COUNT = 13
};

/// Where the legs are, as the animator's base layer tells it.
enum class PLAYER_MOVING_ANIMATOR_STATE {
  GROUNDED = 0,
  JUMPHIGH = 1,
  AIRBORNE = 2,
  CROUCHING = 3,
  INTRANSITION = 4,
  COUNT = 5
};

class MainPlayerCtl : public CharacterRootCtl {
 public:
  using PartNames = std::array<std::string, static_cast<size_t>(EQUIP_PART_TYPE::COUNT)>;
  static constexpr size_t kPartCount = static_cast<size_t>(EQUIP_PART_TYPE::COUNT);

  // Physics.
  static constexpr float kVelocityGain = 1.0f / (1.0f / 60.0f);  // per second: one physics step reaches the target
  static constexpr float kAngularGain = 10.0f;                   // per second of the angular velocity's easing
  static constexpr float kTurnGain = 2.0f;                       // unarmed turn: rate × radians × frame time × this
  static constexpr float kArmedTurnGain = 20.0f;                 // armed turn: degrees × frame time × this
  static constexpr float kAirGravityFactor = 8.0f;               // extra pull of the air target per frame
  static constexpr float kRisingGroundCheck = 0.31f;             // metres of ground ray while jumping up
  static constexpr float kGroundRayLift = 0.1f;                  // metres above the feet of the centre ray
  static constexpr float kGroundRayRingLift = 0.3f;              // metres above the feet of the four outer rays
  static constexpr float kGroundRayInset = 0.2f;                 // metres inside the capsule's rim
  static constexpr float kWallNormalMaxY = 0.1f;                 // a face steeper than this is a wall
  static constexpr float kLedgeBackStep = 0.1f;                  // metres into the wall top for the ledge ray
  static constexpr float kClimbMatchStart = 0.19f;               // normalised time the hand reaches for the ledge
  static constexpr float kClimbMatchEnd = 0.3f;
  static constexpr float kClimbRelease = 0.8f;           // normalised time the body turns physical again
  static constexpr float kMoveSoundInput = 0.5f;         // squared stick length that sounds a footstep
  static constexpr float kArmedRunExitForward = 0.5f;    // forward share under which the forced run ends
  static constexpr float kForceRunLock = 0.5f;           // real seconds after an exit before a new run
  static constexpr float kAutoMoveSlideDistance = 0.5f;  // squared metres inside which a walk slides
  static constexpr float kAutoMoveSlideRate = 3.0f;      // per second
  static constexpr float kParamDamping = 0.1f;           // seconds of "Forward" and "Turn" damping
  static constexpr float kMoveAnimationFade = 0.3f;      // seconds of the armed walk cross-fade
  static constexpr float kMoveAnimationMinSpeed = 0.1f;  // m/s under which the armed player stands
  static constexpr float kBestAnimationBias = 0.9f;      // the current walk's score is kept by this much
  static constexpr float kLayerBlendRate = 1.0f / 0.3f;  // per second: a weapon layer blend of 0.3 s
  static constexpr float kForceRunEnterRate = 5.0f;
  static constexpr float kForceRunExitRate = 10.0f;
  static constexpr float kLookAtDistance = 50.0f;  // metres ahead of the camera the chest aims at
  static constexpr float kLowerBodyRate = 10.0f;   // per second of the legs' twist
  static constexpr float kRecoilDecay = 15.0f;     // degrees per second outside the gun states
  static constexpr float kThrowSpeed = 20.0f;      // m/s of a bomb's throw
  static constexpr float kEmptyStateFade = 0.1f;   // seconds to the empty upper-body state
  // Sounds and texts the controller relies on.
  static constexpr int kFootstepSound = 100;
  static constexpr int kBagFullText = 2001;
  static constexpr int kHitWear = 1;  // endurance each armour piece loses to a hit

  static void Describe(engine::Fields<MainPlayerCtl>& fields);

  MainPlayerCtl() { mObjType = OBJ_TYPE::MAIN_PLAYER; }

  // ---- platform moments ----
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnRootMotion() override;
  void OnLookAt(int layer) override;
  void OnLateFrame() override;
  void OnDestroy() override;

  // ---- character interface ----
  /// Only the base's new id.
  void Reset() override;
  /// The player model's own record, not one of the controller's.
  const std::shared_ptr<AttributeGameData>& GetAttributeGameData() const override;
  /// One-time set-up: registers as the map's player, takes the body, animator and camera, arms the saved weapon.
  void Init() override;
  /// Stops walking: stick centred, body still, a walk to a target ends and its callback runs once.
  void StopMove() override;
  void ChangeHP(int newHP, DAMAGE_TYPE type, int param) override;
  void ChangeHpDamage(int atk, int param) override;
  /// A hit has landed.
  virtual void OnBeaton();
  /// The player has died of type; param is the killing NPC's row id.
  virtual void OnDie(DAMAGE_TYPE type, int param);

  // ---- set-up, equipment and model ----
  /// Arms the weapon of the saved equipment.
  void InitWeapon();
  /// Equips a copy of itemData from the back pack or the open box or storehouse page; false when refused.
  bool EquipItem(const std::shared_ptr<ItemDataGameData>& itemData,
                 const std::shared_ptr<ItemDataGameData>& sourceItem);
  /// Takes itemData off, into the back pack (at targetItem's cell when given) or away for good with isDelete.
  bool UnEquipItem(const std::shared_ptr<ItemDataGameData>& itemData,
                   const std::shared_ptr<ItemDataGameData>& targetItem, bool isDelete);
  /// Brings the weapon's model into the slot its kind uses.
  void EquipWeapon(const std::shared_ptr<EquipBaseGameData>& data);
  /// Keeps curWeaponObj when it is the same model, else replaces it by a new one from the object factory.
  void EquipWeapon(WeaponBaseObj* curWeaponObj, const std::shared_ptr<EquipBaseGameData>& curData);
  /// The factory's hand-over of a new weapon model.
  void OnLoadWeaponFinished(engine::Object* obj, const std::shared_ptr<EquipBaseGameData>& data);
  /// Switches what the player holds; ignored while dead, using an item or in a work loop.
  void SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE targetType);
  /// The state of a weapon row's kind; other kinds change nothing.
  void SetWeaponState(const std::shared_ptr<EquipData>& equipData);
  /// Back to what the player held before the last switch.
  void SetPreWeaponType();
  /// Re-arms the gun after a walk or a work action that put it away.
  void AutoMoveFinishWeaponCheck();
  /// Wears the equipment of one cell by val; worn out, it is thrown away.
  void ReduceEquipEndurance(EQUIP_PART_TYPE part, int val);
  /// Brings the worn part models to the equipment pack's.
  void UpdatePlayerMesh();
  /// Keeps the tutorial's callback for the player's next action; a newer one replaces it.
  void RegisterTutorialEvent(TutorialManager::OnClickTutorialBtn tutorialEvent);
  /// Reports a tutorial step: runs and forgets the callback when targetStep is the current step.
  void CheckTutorialEvent(TUTORIAL_STEP targetStep);
  /// Forgets the tutorial's callback.
  void ClearTutorialEvent();
  /// The object of the player's next action; none clears it.
  void SelectTarget(Obj* obj);

  // ---- locomotion ----
  /// The stick's move: cancels a walk to a target (its callback is dropped) and moves.
  void CtlMove(const engine::Vec3& dir, bool crouch, bool jump);
  /// One frame of movement along a world direction (its length is the stick's deflection).
  void Move(engine::Vec3 dir, bool crouch, bool jump);
  /// Walks straight to pos (its height ignored) until within stopDis metres, then runs onMoveFinished once.
  void MoveTo(const engine::Vec3& pos, float stopDis, DelegateDefine::NoParamDelegate onMoveFinished);
  /// A walk to a target runs.
  bool IsAutoMoving() const { return mStopDis > 0; }
  /// Starts the armed forward run; refused within half a second of its last end.
  void EnterForceRun();
  /// Ends the armed forward run.
  void ExitForceRun();
  /// The armed states, which move at set speeds facing the camera's way.
  bool IsForceMoveForward() const;
  /// Stands on the ground and is not climbing.
  bool IsInGrounded() const;
  /// Blends a layer's weight from source to target over crossTime real seconds.
  void SetLayerWeight(int targetLayer, float sourceWeight, float targetWeight, float crossTime);
  /// Sets the body's speeds directly in the next physics step (radians per second for angleVelocity).
  void ForceSetSpeed(const engine::Vec3& velocity, const engine::Vec3& angleVelocity);

  // ---- combat ----
  void Fire(bool isPress);
  void MoveDoneFireAction();
  void Reload();
  void OnReloadFinished();
  void ShootFinished();
  void HeavyAttackShootFinished();
  void FireBomb();
  void DamageOperation(const std::vector<engine::Ref<CharacterRootCtl>>& targetList);
  /// Stores the fighting state and tells the animator; ignored while dead, using an item or in a work loop.
  void SetFightingState(PLAYER_FIGHTING_STATE state);
  /// Pistol, rifle or shotgun.
  bool IsGunState() const;
  /// Spread share 0..1 of the gun in hand.
  float GetCurRecoilRate() const;
  /// Spread half-angle of the gun in hand, degrees.
  float GetCurGunFireDifAngle() const;
  /// Where a shot starts and the unspread way it flies: from the shoulder along the camera's level heading, so
  /// that a camera looking down on the player still shoots at what stands ahead rather than into the ground.
  std::pair<engine::Vec3, engine::Vec3> GunAimLine() const;
  /// The unit direction of a bomb throw: the camera's level heading, turned by BombForwardDis and BombRightDis.
  engine::Vec3 BombThrowDirection() const;
  /// The nearest object the scene manager offers.
  void UpdatePreSelectTarget(Obj* target);
  /// A burn from an NPC's fire; burns closer than half a second are dropped.
  void FireHitDamage(int atk, int npcId);

  // ---- work actions ----
  /// The collect button: walks to the chosen (else the offered) object and gathers, fells, mines, opens or clears
  /// it there; a production building opens its window. Nothing while dead, using an item or in a work loop.
  void CollectResource();
  /// The tool for a kind of resource: the weapon cell's when it is one, else the back pack's first; prepares its
  /// hidden model. curWeaponData is the container's own cell.
  bool IsHaveTargetResourceWeapon(RESOURCE_TYPE resourceType, std::shared_ptr<ItemDataGameData>& curWeaponData);
  /// Keeps toolModel when it shows the same tool (with a fresh copy of the item), else replaces it, hidden.
  void CheckResourceWeapon(engine::Ref<WeaponBaseObj>& toolModel,
                           const std::shared_ptr<ItemDataGameData>& curWeaponData);
  /// The building's work loop by its UnlockAnim, with the progress bar; onFinish runs only when it completes.
  void PlayBuildingLoopAnim(const std::shared_ptr<BuildingData>& data, const DelegateDefine::NoParamDelegate& onFinish,
                            const std::string& progressStr);
  /// A work loop: no moving, fighting or weapon change until it succeeds after loopTime or is broken.
  void PlayLoopAnima(const std::string& animaName, float loopTime, DelegateDefine::NoParamDelegate onLoopSuccess,
                     DelegateDefine::NoParamDelegate onLoopFail, bool showProgressLine, const std::string& ProgressStr);
  void LoopAnimaSuccess();
  /// Interrupts a work loop older than 0.4 real seconds.
  void BreakLoopAnimaHandle();
  /// The end of work on a building: a block goes, a box opens, a site stands.
  void BuildingFinishAction(BuildingItemObj* obj);
  /// The hands' loop of making something for t seconds.
  void ProduceItem(float t);
  /// The pick-up animation.
  void GetItem();
  /// The chips of a blow.
  void CollectAxeEffect();
  void CollectPickAxeEffect();

  // ---- vitals and item use (later; these do the least) ----
  void OnRelife();
  void CheckCold();
  void InCold();
  void BreakCold();
  void UseItem(const std::shared_ptr<ItemDataGameData>& curItem);
  void UseItemSuccess();

  // ---- properties ----
  float ForceRunSpeed() const { return mForceRunSpeed; }
  void SetForceRunSpeed(float speed) { mForceRunSpeed = speed; }
  float ForceWalkSpeed() const { return mForceWalkSpeed; }
  void SetForceWalkSpeed(float speed) { mForceWalkSpeed = speed; }
  PLAYER_MOVING_ANIMATOR_STATE CurMovingAnimatorState() const { return mCurMovingAnimatorState; }
  bool IsForceForwardRun() const { return mIsForceForwardRun; }
  PLAYER_WEAPONTYPE_STATE CurWeaponTypeState() const { return mCurWeaponTypeState; }
  PLAYER_WEAPONTYPE_STATE PreWeaponTypeState() const { return mPreWeaponTypeState; }
  PLAYER_FIGHTING_STATE CurFightingState() const { return mCurFightingState; }
  WeaponBaseObj* CurWeaponObj() const { return mCurWeaponObj.Get(); }
  WeaponGunObj* CurGunWeaponObj() const { return mCurGunWeaponObj.Get(); }
  WeaponBaseObj* CurColdWeaponObj() const { return mmCurColdWeaponObj.Get(); }
  WeaponBaseObj* CurBombObj() const { return mCurBombObj.Get(); }
  Obj* PreSelectTarget() const { return mPreSelectTarget.Get(); }
  Obj* CurSelectTarget() const { return mCurSelectTarget.Get(); }
  float CurRecoilAngle() const { return mCurRecoilAngle; }
  bool IsUsingItem() const { return mIsUsingItem; }
  bool IsLoopAnima() const { return mLoopAnimaFlag; }
  const engine::Vec3& FinalVelocity() const { return mFinalVelocity; }
  BallisticEffect* BombBallisticEffect();
  ::SoundManager* GetSoundManager();
  /// Plays a sound effect by its id at full volume; nothing without a sound manager.
  void PlaySound(int id);
  PlayerDataManager* PlayerData();
  SceneManager* CurSceneManager();
  const std::shared_ptr<ItemContainer>& EquipPackContainer();
  const std::shared_ptr<ItemContainer>& BackpackContainer();
  PartNames& TargetPartModelId();
  PartNames& PartModelId();
  std::array<engine::Ref<engine::Object>, kPartCount>& PartModelObj() { return mPartModelObj; }
  std::array<std::shared_ptr<QuenbySimpleBundleTool::LoadBundleData>, kPartCount>& LoadingModelData() {
    return mLoadingModelData;
  }
  std::array<int64_t, kPartCount>& LoadingModelDataId() { return mLoadingModelDataId; }
  void SetTargetPartObjId(EQUIP_PART_TYPE type, const std::string& id);

  // ---- tuning (template may override) ----
  float mMovingTurnSpeed = 360.0f;      // degrees per second at full forward
  float mStationaryTurnSpeed = 180.0f;  // degrees per second standing
  float mJumpPower = 6.0f;              // m/s upward
  float mRunCycleLegOffset = 0.2f;      // leg-cycle phase for "JumpLeg"
  float mMoveSpeedMultiplier = 1.0f;    // factor on root-motion speed
  float mGroundCheckDistance = 0.5f;    // metres of each ground ray
  float mOrigGroundCheckDistance = 0.5f;
  float mForceRunSpeed = 6.0f;   // m/s armed running
  float mForceWalkSpeed = 2.0f;  // m/s armed walking
  float mPlayerHeight = 1.7f;    // metres: eye height of the climb test
  float mForwardJumpRayCheckDis = 3.5f;
  int mJumpRayCheckLayer = 4096;  // the wall layer only
  float mPlayerJumpHighMaxHeight = 3.5f;
  float mPlayerJumpHighMinHeight = 1.5f;
  float mMinWalkSpeed = 2.0f;   // m/s
  float mMaxIdleSpeed = 0.5f;   // m/s: at or below, the player stands
  float BombForwardDis = 3.0f;  // metres ahead of the camera a throw aims
  float BombRightDis = 0.0f;    // metres to the camera's left

  // ---- components and scene references ----
  engine::Ref<engine::Rigidbody> mRigidbody;
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::CapsuleCollider> mCapsule;
  float mCapsuleHeight = 0.0f;
  engine::Vec3 mCapsuleCenter{0.0f};
  engine::Ref<engine::Camera> mMainCamera;
  engine::Ref<engine::Object> CamLookTargetObj;
  engine::Ref<BulletPool> mBulletPool;
  engine::Ref<::SoundManager> mSoundManager;
  std::shared_ptr<ItemContainer> mEquipPackContainer;
  std::shared_ptr<ItemContainer> mBackpackContainer;
  std::map<std::string, engine::Ref<engine::Object>> BonesTrsDict;
  engine::Ref<engine::Object> WeaponRoot;
  engine::Ref<engine::Object> HeadRoot;
  engine::Ref<engine::Object> RootBone;
  engine::Ref<engine::Object> upperBodyBone;
  engine::Ref<engine::Object> PlayerFacePos;
  engine::Ref<engine::Object> PlayerBombStartPos;
  engine::Ref<engine::ParticleSystem> AxeEffect;
  engine::Ref<engine::ParticleSystem> PickAxeEffect;
  engine::Ref<BallisticEffect> mBombBallisticEffect;

  // ---- animator keys ----
  uint32_t ParameterForwardFloatHash = 0;
  uint32_t ParameterTurnFloatHash = 0;
  uint32_t ParameterCrouchBoolHash = 0;
  uint32_t ParameterOnGroundBoolHash = 0;
  uint32_t ParameterJumpFloatHash = 0;
  uint32_t ParameterJumpLegFloatHash = 0;
  uint32_t ParameterJumpHighBoolHash = 0;
  uint32_t ParameterWeaponTypeStateHash = 0;
  uint32_t ParameterFightingStateHash = 0;
  uint32_t TagHashGrounded = 0;
  uint32_t IdleStateNameHash = 0;
  std::array<uint32_t, static_cast<size_t>(PLAYER_MOVING_ANIMATOR_STATE::COUNT)> mAnimatorStateHash{};
  engine::AnimatorStateInfo mCurStateInfo;

  // ---- movement state ----
  bool mIsGrounded = false;
  engine::Vec3 mGroundNormal{0.0f, 1.0f, 0.0f};
  float mTurnAmount = 0.0f;  // radians
  float mForwardAmount = 0.0f;
  bool mCrouching = false;
  PLAYER_MOVING_ANIMATOR_STATE mCurMovingAnimatorState = PLAYER_MOVING_ANIMATOR_STATE::GROUNDED;
  engine::Vec3 mFinalVelocity{0.0f};
  engine::Vec3 mFinalAngleVelocity{0.0f};  // radians per second
  bool mForceSetSpeedFlag = false;
  engine::Vec3 mForceSetVelocity{0.0f};
  engine::Vec3 mForceSetAngleVelocity{0.0f};
  engine::Vec3 mJumpHighTargetPos{0.0f};
  engine::Quat mJumpHighTargetQua{1.0f, 0.0f, 0.0f, 0.0f};
  bool mIsForceForwardRun = false;
  double mExitForceForwardRunStartTime = -1000.0;  // real seconds
  engine::Vec3 mMoveTarget{0.0f};
  float mStopDis = -1.0f;  // squared metres; -1 while no walk to a target runs
  DelegateDefine::NoParamDelegate OnMoveFinished;
  bool skipFlag = false;
  engine::Vec3 mLocalVelocity{0.0f};
  float mCurSpeed = 0.0f;  // m/s
  float mCurAngle = 0.0f;  // degrees
  MoveAnimation IdleAnimation;
  MoveAnimation NoWeaponForwardRun;
  MoveAnimation RifleForwardRun;
  std::vector<MoveAnimation> MoveAnimationList;
  uint32_t mCurBestAnimation = 0;     // state hash of the armed walk chosen last
  float mLowerBodyDeltaAngle = 0.0f;  // degrees
  engine::Vec3 mLowerBodyForward{0.0f, 0.0f, 1.0f};
  engine::Vec3 mLowerBodyForwardTarget{0.0f, 0.0f, 1.0f};
  int mTargetLayerIndex = 1;
  float mSourceLayerWeight = 0.0f;
  float mTargetLayerWeight = 0.0f;
  double mEnterSetLayerWeightTime = -1000.0;  // real seconds
  float mLayerWeightCrossRate = 0.0f;         // per second

  // ---- weapons and combat ----
  PLAYER_WEAPONTYPE_STATE mCurWeaponTypeState = PLAYER_WEAPONTYPE_STATE::FREE;
  PLAYER_WEAPONTYPE_STATE mPreWeaponTypeState = PLAYER_WEAPONTYPE_STATE::FREE;
  PLAYER_FIGHTING_STATE mCurFightingState = PLAYER_FIGHTING_STATE::IDLE;
  engine::Ref<WeaponBaseObj> mCurWeaponObj;
  engine::Ref<WeaponGunObj> mCurGunWeaponObj;
  engine::Ref<WeaponBaseObj> mmCurColdWeaponObj;
  engine::Ref<WeaponBaseObj> mCurBombObj;
  engine::Ref<WeaponBaseObj> mAxeObj;
  engine::Ref<WeaponBaseObj> mPickaxeObj;
  engine::Ref<Obj> mPreSelectTarget;
  engine::Ref<Obj> mCurSelectTarget;
  float mCurRecoilAngle = 0.0f;    // degrees
  float mLastFireTime = -1000.0f;  // game seconds
  std::vector<engine::Ref<CharacterRootCtl>> mFireTarget;
  bool mPreFireIsPress = false;
  float mFirePressStartTime = std::numeric_limits<float>::max();  // game seconds
  engine::TimerHandle attackTimer;
  float lastFireHitTime = -1000.0f;  // game seconds

  // ---- work and item use ----
  engine::TimerHandle mCollectResourceHandle;
  bool mLoopAnimaFlag = false;
  engine::TimerHandle mLoopAnimaHandle;
  DelegateDefine::NoParamDelegate mOnLoopAnimaPlaySuccess;
  DelegateDefine::NoParamDelegate mOnLoopAnimaPlayFail;
  double loopAnimaStartTime = 0.0;                                  // real seconds
  std::vector<std::weak_ptr<SceneItemGameData>> mHarvestedRecords;  // resources the work actions have taken
  engine::TweenHandle mFaceTween;
  engine::TimerHandle mUseItemHandle;
  bool mIsUsingItem = false;
  std::shared_ptr<ItemDataGameData> mCurUsingItem;
  std::shared_ptr<EquipData> mUsingTrapData;  // the row of the trap being set, as it was when setting began

  // ---- avatar model ----
  std::array<engine::Ref<engine::Object>, kPartCount> mPartModelObj;
  std::array<std::shared_ptr<QuenbySimpleBundleTool::LoadBundleData>, kPartCount> mLoadingModelData;
  std::array<int64_t, kPartCount> mLoadingModelDataId{-1, -1, -1, -1, -1, -1};

  // ---- hooks ----
  DelegateDefine::NoParamDelegate onBeaton;
  TutorialManager::OnClickTutorialBtn mOnClickTutorialBtn;

 private:
  /// Dead, using an item or in a work loop: no movement, fighting or weapon change.
  bool IsBusy() const;
  /// The locomotion state from the base layer's state.
  void UpdateMovingAnimatorState();
  /// The climb test ahead; true when a climb started.
  bool TryStartClimb();
  void CheckGroundStatus();
  void ApplyTurn();
  void HandleGroundedMovement(bool crouch, bool jump);
  void HandleAirborneMovement();
  void UpdateAnimatorParameters();
  void UpdateMoveAnimation();
  void UpdateAutoMove();
  void UpdateClimb();
  void ApplyLayerWeight();
  /// Records a blend of a layer's weight at rate per second, from now.
  void BlendLayer(int layer, float source, float target, float rate);
  void StartClimb();
  void EndClimb();
  void UpdateRecoil();
  void UpdateBombAim();
  void UpdateLowerBody();
  /// Root motion as the frame's delta; the engine skips frames whose delta is zero, so OnLateFrame supplies those.
  void RootMotionStep(const engine::Vec3& deltaPosition, const engine::Quat& deltaRotation);
  /// The model that belongs to a weapon-type state: gun, bomb, cold weapon or none.
  WeaponBaseObj* ModelOfState(PLAYER_WEAPONTYPE_STATE state) const;
  /// Destroys a weapon model and clears every reference to it.
  void DropWeaponModel(WeaponBaseObj* model);
  void ShowModel(WeaponBaseObj* model, bool show);
  void RefreshFireControls();
  /// The container that equipping draws from: the back pack or the open box or storehouse page.
  std::shared_ptr<ItemContainer> SourceContainer(const ItemDataGameData& item);
  /// Clears the chosen cell of the container windows.
  static void ClearChosenCells();

  // The continuations of the work actions.
  /// Arrived at grass or a bush: picks it half a second later, when the player is not busy fighting.
  void HandGather(ResourceItemObj* resource);
  /// Arrived at a tree or a stone: one swing of the tool, its blow and its end on timers.
  void StartBlow(ResourceItemObj* resource, const std::shared_ptr<ItemDataGameData>& tool, const engine::Vec3& dir,
                 bool tree);
  void LandBlow(ResourceItemObj* resource, const std::shared_ptr<ItemDataGameData>& tool, int toolId, bool tree);
  void EndBlow(bool tree);
  /// Arrived at a box or a block.
  void ArriveAtBuilding(BuildingItemObj* building, const engine::Vec3& dir);
  /// The resource has given its yield (or gone from the map) and gives nothing more.
  bool IsHarvested(ResourceItemObj* resource) const;
  void NoteHarvest(ResourceItemObj* resource, bool taken);
  /// Turns to look along -dir over half a second.
  void FaceDirection(const engine::Vec3& dir);
  /// Target speeds zero.
  void StopBody();
  void ShowHandWeapon(bool show);

  // The branches of the fire button; false when a walk to the target started instead of a blow.
  bool MeleeSwing(float now);
  bool BareHandBlow(float now);
  bool GunShot(float now);
  /// The model of the equipment pack's weapon cell: the gun or the cold weapon, in hand or not.
  WeaponBaseObj* WeaponCellModel() const;
  /// Hits every listed target with the player's attack; an armed blow wears the weapon cell once.
  void DamageTargets(std::vector<engine::Ref<CharacterRootCtl>> targetList, bool armed);

  bool mRootMotionThisFrame = false;
  bool mRecoilOnCamera = false;  // the camera was turned by a kick last frame
  int64_t mClimbStartFrame = 0;  // the step a climb began; the body is kinematic until it ends
};
