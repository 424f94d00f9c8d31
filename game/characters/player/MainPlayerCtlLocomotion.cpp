// The player's locomotion: walking by the stick or to a target, turning, jumping, climbing onto ledges, the armed
// forward run, and the animation work that goes with them.

#include "engine/animation/Animator.h"
#include "engine/object/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/characters/combat/BallisticEffect.h"
#include "game/characters/combat/WeaponBaseObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/player/MainPlayerInputCtl.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/EquipData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemDataGameData.h"

#include <cmath>

namespace {

constexpr int kBaseLayer = 0;
constexpr int kWeaponLayer = 1;
constexpr const char* kRightHandBone = "hand_r";  // the hand that grips a ledge
constexpr int kClimbGraceFrames = 3;              // steps the animator gets to start the climb before the body is freed

size_t Index(PLAYER_MOVING_ANIMATOR_STATE state) { return static_cast<size_t>(state); }

engine::PhysicsWorld* Physics() { return engine::PhysicsWorld::Current(); }

}  // namespace

// True for the armed states, in which Move sets the velocity itself and the body turns with the
// camera; otherwise root motion sets the speed. The range test relies on the enum keeping the
// armed states together from PISTOL to BOMB.
bool MainPlayerCtl::IsForceMoveForward() const {
  return mCurWeaponTypeState >= PLAYER_WEAPONTYPE_STATE::PISTOL && mCurWeaponTypeState <= PLAYER_WEAPONTYPE_STATE::BOMB;
}

// Answers from the animator's state, whereas mIsGrounded comes from the ground rays; the two can
// differ. A kinematic body means a climb is under way, and a transition counts as not grounded.
bool MainPlayerCtl::IsInGrounded() const {
  if (mRigidbody && mRigidbody->IsKinematic()) return false;
  return mCurMovingAnimatorState == PLAYER_MOVING_ANIMATOR_STATE::GROUNDED ||
         mCurMovingAnimatorState == PLAYER_MOVING_ANIMATOR_STATE::CROUCHING;
}

// A transition wins over everything else. If neither the tag nor a hash matches, the last known
// state is kept.
void MainPlayerCtl::UpdateMovingAnimatorState() {
  if (!mAnimator || !mAnimator->Graph()) return;
  if (mAnimator->IsInTransition(kBaseLayer)) {
    mCurMovingAnimatorState = PLAYER_MOVING_ANIMATOR_STATE::INTRANSITION;
    return;
  }
  // The tag catches every animation marked as grounded, including the directional ones
  // UpdateMoveAnimation fades to, whose paths aren't among the stored hashes.
  if (mCurStateInfo.tagHash == TagHashGrounded) {
    mCurMovingAnimatorState = PLAYER_MOVING_ANIMATOR_STATE::GROUNDED;
    return;
  }
  for (auto state : {PLAYER_MOVING_ANIMATOR_STATE::GROUNDED, PLAYER_MOVING_ANIMATOR_STATE::AIRBORNE,
                     PLAYER_MOVING_ANIMATOR_STATE::JUMPHIGH, PLAYER_MOVING_ANIMATOR_STATE::CROUCHING})
    if (mAnimatorStateHash[Index(state)] != 0 && mCurStateInfo.fullPathHash == mAnimatorStateHash[Index(state)]) {
      mCurMovingAnimatorState = state;
      return;
    }
}

// Stick input cancels an automatic walk. The callback is dropped without being run, because the
// target wasn't reached, and a negative mStopDis tells UpdateAutoMove that there is no target.
void MainPlayerCtl::CtlMove(const engine::Vec3& dir, bool crouch, bool jump) {
  if (IsAutoMoving()) {
    OnMoveFinished = nullptr;
    AutoMoveFinishWeaponCheck();
  }
  mStopDis = -1.0f;
  Move(dir, crouch, jump);
}

// Refreshes the animator state first, since every later step relies on it, then gives a climb
// precedence over a jump. After that it finds the ground, turns the input into forward and turn
// amounts, and stores the wanted speeds in mFinalVelocity and mFinalAngleVelocity. OnPhysicsStep
// applies those to the body.
void MainPlayerCtl::Move(engine::Vec3 dir, bool crouch, bool jump) {
  if (IsBusy()) return;
  if (mAnimator) mCurStateInfo = mAnimator->CurrentStateInfo(kBaseLayer);
  UpdateMovingAnimatorState();

  if (IsInGrounded() && jump && TryStartClimb()) return;
  if (mCurMovingAnimatorState == PLAYER_MOVING_ANIMATOR_STATE::JUMPHIGH) return;
  // While the animator is still blending into the climb, the current state reads INTRANSITION, so
  // the next state has to be checked too. Otherwise input would steer the body during the blend.
  if (mAnimator && mAnimatorStateHash[Index(PLAYER_MOVING_ANIMATOR_STATE::JUMPHIGH)] != 0 &&
      mAnimator->NextStateInfo(kBaseLayer).fullPathHash ==
          mAnimatorStateHash[Index(PLAYER_MOVING_ANIMATOR_STATE::JUMPHIGH)])
    return;

  CheckGroundStatus();

  float lengthSq = glm::dot(dir, dir);
  if (lengthSq > kMoveSoundInput)
    if (::SoundManager* sound = GetSoundManager()) sound->PlaySoundEffect(kFootstepSound, 1.0f);
  // Only shortens. A half-pushed stick such as (0.3, 0, 0.4) has a squared length of 0.25 and
  // keeps its length of 0.5, so slow walking stays possible.
  if (lengthSq > 1.0f) dir = engine::Normalize(dir);

  engine::Vec3 local = GetObject().InverseTransformDirection(dir);
  local = engine::ProjectOnPlane(local, mGroundNormal);
  // The angle is in radians, measured from straight ahead: equal x and z give about 0.785. With x
  // at zero the result is forced to 0, so pulling straight back asks for no turn instead of half a
  // circle.
  mTurnAmount = local.x == 0.0f ? 0.0f : std::atan2(local.x, local.z);
  mForwardAmount = local.z;

  ApplyTurn();
  if (mIsGrounded)
    HandleGroundedMovement(crouch, jump);
  else
    HandleAirborneMovement();

  if (IsForceMoveForward()) {
    // Leaves the run before the speed is chosen, so the same call already uses the walking speed.
    if (mForwardAmount < kArmedRunExitForward) ExitForceRun();
    // A jump started just above has cleared mIsGrounded, so its upward velocity isn't overwritten
    // here. On the ground the body's own vertical speed is kept and only the horizontal part is
    // driven.
    if (mIsGrounded && mRigidbody) {
      float speed = mIsForceForwardRun ? mForceRunSpeed : mForceWalkSpeed;
      engine::Vec3 velocity = engine::Normalize(dir) * speed;
      velocity.y = mRigidbody->Velocity().y;
      mFinalVelocity = velocity;
    }
  }
  UpdateAnimatorParameters();
  UpdateMoveAnimation();
}

// Casts one ray forward at player height to find a wall, then one down behind its face to find the
// top. It has no side effect on the body until StartClimb, so a false result lets Move go on to an
// ordinary jump.
bool MainPlayerCtl::TryStartClimb() {
  engine::PhysicsWorld* physics = Physics();
  if (!physics || !mAnimator || !mAnimator->Graph() || !mRigidbody) return false;
  engine::Object& self = GetObject();
  uint32_t mask = static_cast<uint32_t>(mJumpRayCheckLayer);
  engine::RaycastHit wall;
  if (!physics->Raycast(self.Position() + engine::axis::Up * mPlayerHeight, self.Forward(), mForwardJumpRayCheckDis,
                        mask, wall))
    return false;
  // A normal with a large vertical part belongs to a slope or a ceiling, not to a wall that can be
  // climbed.
  if (std::fabs(wall.normal.y) >= kWallNormalMaxY) return false;
  // Starts at the maximum climb height above the feet and a little inside the wall. With a maximum
  // of 3, a player height of 1 and a minimum of 1.5, it begins 2 above the wall hit and the ray is
  // 1.5 long, so it finds tops between 1.5 and 3 above the feet.
  engine::Vec3 above =
      wall.point + engine::axis::Up * (mPlayerJumpHighMaxHeight - mPlayerHeight) - wall.normal * kLedgeBackStep;
  engine::RaycastHit ledge;
  if (!physics->Raycast(above, -engine::axis::Up, mPlayerJumpHighMaxHeight - mPlayerJumpHighMinHeight, mask, ledge))
    return false;
  mJumpHighTargetPos = ledge.point;
  mJumpHighTargetQua = engine::LookRotation(-wall.normal, engine::axis::Up);
  // IsInGrounded also accepts crouching, but a climb starts only from the standing grounded state.
  if (mCurMovingAnimatorState != PLAYER_MOVING_ANIMATOR_STATE::GROUNDED) return false;
  StartClimb();
  return true;
}

// Expects the animator and body that TryStartClimb has already checked. Making the body kinematic
// does double duty: it stops physics from moving the player and marks the climb for IsInGrounded,
// UpdateClimb and OnPhysicsStep.
void MainPlayerCtl::StartClimb() {
  mIsGrounded = false;
  mAnimator->SetBool("JumpHigh", true);
  mFinalVelocity = engine::Vec3(0.0f);
  mFinalAngleVelocity = engine::Vec3(0.0f);
  mRigidbody->SetKinematic(true);
  mRigidbody->SetUseGravity(false);
  mIsForceForwardRun = false;
  BlendLayer(kWeaponLayer, 1.0f, 0.0f, kLayerBlendRate);
  mClimbStartFrame = engine::Time::FrameCount();
}

// Does nothing unless a climb is under way. The velocity is cleared once the body is dynamic
// again, so the player starts from rest on the ledge.
void MainPlayerCtl::EndClimb() {
  if (!mRigidbody || !mRigidbody->IsKinematic()) return;
  mRigidbody->SetKinematic(false);
  mRigidbody->SetUseGravity(true);
  mRigidbody->SetVelocity(engine::Vec3(0.0f));
  BlendLayer(kWeaponLayer, 0.0f, 1.0f, kLayerBlendRate);
}

void MainPlayerCtl::CheckGroundStatus() {
  engine::PhysicsWorld* physics = Physics();
  engine::Object& self = GetObject();
  engine::Vec3 at = self.Position();
  // The outer four rays start just inside the capsule's edge, so a player standing with the centre
  // over a gap still finds ground.
  float inset = mCapsule ? mCapsule->Radius() - kGroundRayInset : 0.0f;
  const engine::Vec3 origins[] = {
      at + engine::axis::Up * kGroundRayLift,
      at + engine::axis::Up * kGroundRayRingLift + self.Forward() * inset,
      at + engine::axis::Up * kGroundRayRingLift - self.Forward() * inset,
      at + engine::axis::Up * kGroundRayRingLift - self.Right() * inset,
      at + engine::axis::Up * kGroundRayRingLift + self.Right() * inset,
  };
  engine::RaycastHit hit;
  bool found = false;
  if (physics)
    for (const engine::Vec3& origin : origins)
      if (physics->Raycast(origin, -engine::axis::Up, mGroundCheckDistance, engine::PhysicsWorld::kAllLayers, hit)) {
        found = true;
        break;
      }
  mIsGrounded = found;
  mGroundNormal = found ? hit.normal : engine::axis::Up;
  // Root motion is applied only on the ground; in the air the velocity comes from
  // HandleAirborneMovement.
  if (mAnimator) mAnimator->ApplyRootMotion = found;
}

void MainPlayerCtl::ApplyTurn() {
  float dt = engine::Time::DeltaTime();
  if (!IsForceMoveForward()) {
    if (!IsInGrounded()) return;
    // Unarmed, the turn follows the stick, and the rate shifts from the standing to the moving
    // value as forward input grows.
    float rate = engine::Lerp(mStationaryTurnSpeed, mMovingTurnSpeed, mForwardAmount);
    mFinalAngleVelocity = engine::Vec3(0.0f, rate * mTurnAmount * dt * kTurnGain, 0.0f);
    return;
  }
  float bodyYaw = GetObject().EulerAngles().y;
  // Armed, the body follows the camera target's yaw. Without a target the body's own yaw is used,
  // which makes the difference zero and the turn nothing.
  float aimYaw = CamLookTargetObj ? CamLookTargetObj->EulerAngles().y : bodyYaw;
  mFinalAngleVelocity = engine::Vec3(0.0f, engine::DeltaAngle(bodyYaw, aimYaw) * kArmedTurnGain * dt, 0.0f);
}

void MainPlayerCtl::HandleGroundedMovement(bool crouch, bool jump) {
  // Apart from the jump there is nothing to do on the ground. A crouch, a held attack or an
  // animator that isn't in a grounded state blocks it.
  if (crouch || !jump || !IsInGrounded() || mCurFightingState == PLAYER_FIGHTING_STATE::ATTACK_HOLD) return;
  engine::Vec3 velocity = mRigidbody ? mRigidbody->Velocity() : engine::Vec3(0.0f);
  mFinalVelocity = engine::Vec3(velocity.x, mJumpPower, velocity.z);
  mIsGrounded = false;
  if (mAnimator) mAnimator->ApplyRootMotion = false;
  // The ray distance is switched to the rising value, because the floor is still close beneath the
  // feet and would otherwise be found again by the next check.
  mGroundCheckDistance = kRisingGroundCheck;
  mCurMovingAnimatorState = PLAYER_MOVING_ANIMATOR_STATE::AIRBORNE;
}

// Carries the body's velocity on and adds scaled gravity. It also cancels the turn ApplyTurn may
// have set earlier in the same Move. The normal ray distance returns as soon as the body no longer
// rises, so landing can be detected.
void MainPlayerCtl::HandleAirborneMovement() {
  engine::Vec3 velocity = mRigidbody ? mRigidbody->Velocity() : engine::Vec3(0.0f);
  engine::Vec3 gravity = engine::PhysicsWorld::Current() ? engine::PhysicsWorld::Current()->Gravity()
                                                         : engine::Vec3(0.0f, engine::PhysicsWorld::kGravity, 0.0f);
  mFinalVelocity = velocity + gravity * engine::Time::DeltaTime() * kAirGravityFactor;
  mFinalAngleVelocity = engine::Vec3(0.0f);
  mGroundCheckDistance = velocity.y > 0.0f ? kRisingGroundCheck : mOrigGroundCheckDistance;
}

void MainPlayerCtl::UpdateAnimatorParameters() {
  if (!mAnimator) return;
  float dt = engine::Time::UnscaledDeltaTime();
  mAnimator->SetFloat("Forward", mForwardAmount, kParamDamping, dt);
  if (!IsForceMoveForward()) mAnimator->SetFloat("Turn", mTurnAmount, kParamDamping, dt);
  mAnimator->SetBool("Crouch", mCrouching);
  mAnimator->SetBool("OnGround", mIsGrounded);
  if (!mIsGrounded && mRigidbody) mAnimator->SetFloat("Jump", mRigidbody->Velocity().y);
  if (mIsGrounded) {
    // Picks the leading leg from the place in the run cycle; whole loops in normalizedTime are
    // dropped. A time of 3.4 with an offset of 0.2 gives 0.6, the second half, so the forward
    // amount is negated.
    float cycle = engine::Repeat(mCurStateInfo.normalizedTime + mRunCycleLegOffset, 1.0f);
    mAnimator->SetFloat("JumpLeg", (cycle < 0.5f ? 1.0f : -1.0f) * mForwardAmount);
  }
}

// Chooses the armed walking animation from the body's real velocity, not from the input, so the
// feet match what physics achieved. The measured mCurSpeed is used again by UpdateLowerBody.
void MainPlayerCtl::UpdateMoveAnimation() {
  if (!IsForceMoveForward() || !mAnimator || !mRigidbody) return;
  if (mCurStateInfo.tagHash != TagHashGrounded || !mIsGrounded || !IsInGrounded()) return;
  mLocalVelocity = GetObject().InverseTransformDirection(mRigidbody->Velocity());
  mCurAngle = std::atan2(mLocalVelocity.x, mLocalVelocity.z) * engine::kRadToDeg;
  mCurSpeed = glm::length(mLocalVelocity);

  const MoveAnimation* best = &IdleAnimation;
  if (mCurSpeed > kMoveAnimationMinSpeed && engine::Time::TimeScale() > 0.0f) {
    if (mIsForceForwardRun) {
      bool longGun = mCurWeaponTypeState == PLAYER_WEAPONTYPE_STATE::RIFLE ||
                     mCurWeaponTypeState == PLAYER_WEAPONTYPE_STATE::SHOTGUN;
      best = longGun ? &RifleForwardRun : &NoWeaponForwardRun;
    } else if (!MoveAnimationList.empty()) {
      // The lowest score wins: degrees off plus speed off, times the entry's weight. For a
      // movement at 40 degrees and speed 2, an entry at 0 degrees and speed 2 scores 40, one at 45
      // degrees scores 5 and is taken, both with weight 1.
      float bestScore = 0.0f;
      best = nullptr;
      for (const MoveAnimation& entry : MoveAnimationList) {
        float score =
            (std::fabs(engine::DeltaAngle(mCurAngle, entry.Angle)) + std::fabs(mCurSpeed - entry.Speed)) * entry.Weight;
        // The entry chosen last time gets its score scaled by kBestAnimationBias. A factor below
        // one makes it harder to displace, which prevents flicker between two neighbours.
        if (static_cast<uint32_t>(entry.StateHash) == mCurBestAnimation) score *= kBestAnimationBias;
        if (!best || score < bestScore) {
          best = &entry;
          bestScore = score;
        }
      }
    }
  }
  mCurBestAnimation = static_cast<uint32_t>(best->StateHash);
  // No new fade starts during a transition or when the animation already plays; fading on every
  // call would keep restarting it.
  if (!mAnimator->IsInTransition(kBaseLayer) && mCurStateInfo.fullPathHash != mCurBestAnimation)
    mAnimator->CrossFade(mCurBestAnimation, kMoveAnimationFade);
}

// Refused until kForceRunLock has passed since the last exit, measured in real time, so the run
// can't flicker on and off.
void MainPlayerCtl::EnterForceRun() {
  if (engine::Time::RealTimeSinceStartup() - mExitForceForwardRunStartTime <= kForceRunLock) return;
  mIsForceForwardRun = true;
  BlendLayer(kWeaponLayer, 1.0f, 0.0f, kForceRunEnterRate);
}

void MainPlayerCtl::ExitForceRun() {
  // Move may call this on every step with little forward input. Only a real exit stamps the time,
  // so repeated calls don't prolong the lock or restart the blend.
  if (mIsForceForwardRun) {
    BlendLayer(kWeaponLayer, 0.0f, 1.0f, kForceRunExitRate);
    mExitForceForwardRunStartTime = engine::Time::RealTimeSinceStartup();
  }
  mIsForceForwardRun = false;
}

// Height is dropped, and the stopping distance is stored squared to match the squared distance in
// UpdateAutoMove: 0.5 becomes 0.25. A stopDis of 0 means no walk at all. An earlier callback is
// replaced without being run.
void MainPlayerCtl::MoveTo(const engine::Vec3& pos, float stopDis, DelegateDefine::NoParamDelegate onMoveFinished) {
  mMoveTarget = engine::Vec3(pos.x, 0.0f, pos.z);
  mStopDis = stopDis * stopDis;
  OnMoveFinished = std::move(onMoveFinished);
}

void MainPlayerCtl::StopMove() {
  if (MainPlayerInputCtl::Exists()) {
    MainPlayerInputCtl* input = MainPlayerInputCtl::Instance();
    input->SetVerticalRaw(0.0f);
    input->SetHorizonRaw(0.0f);
  }
  Move(engine::Vec3(0.0f), mCrouching, false);
  mStopDis = -1.0f;
  if (OnMoveFinished) {
    // The walk is closed and the callback moved out before it runs, so it may itself call MoveTo;
    // the new target and callback then survive this method.
    auto finished = std::move(OnMoveFinished);
    OnMoveFinished = nullptr;
    finished();
  }
  AutoMoveFinishWeaponCheck();
}

void MainPlayerCtl::UpdateAutoMove() {
  if (mStopDis <= 0.0f) return;
  engine::Object& self = GetObject();
  engine::Vec3 flat = self.Position();
  flat.y = 0.0f;
  engine::Vec3 d = mMoveTarget - flat;
  float distanceSq = glm::dot(d, d);
  if (distanceSq < mStopDis) {
    StopMove();
  } else if (distanceSq < kAutoMoveSlideDistance) {
    mFinalVelocity = engine::Vec3(0.0f);
    Move(engine::Vec3(0.0f), false, false);
    engine::Vec3 at = self.Position();
    engine::Vec3 target(mMoveTarget.x, at.y, mMoveTarget.z);
    self.SetPosition(engine::Lerp(at, target, engine::Time::DeltaTime() * kAutoMoveSlideRate));
  } else {
    Move(engine::Normalize(d), false, false);
  }
}

// There is one blend at a time: a new call replaces the running one, even on another layer. It
// only records the request; ApplyLayerWeight does the work each frame, in real time, so slowed or
// paused game time doesn't hold it up.
void MainPlayerCtl::BlendLayer(int layer, float source, float target, float rate) {
  mTargetLayerIndex = layer;
  mSourceLayerWeight = source;
  mTargetLayerWeight = target;
  mLayerWeightCrossRate = rate;
  mEnterSetLayerWeightTime = engine::Time::RealTimeSinceStartup();
}

void MainPlayerCtl::SetLayerWeight(int targetLayer, float sourceWeight, float targetWeight, float crossTime) {
  // A blend of no time is a jump to the target weight.
  float rate = crossTime > 0.0f ? 1.0f / crossTime : std::numeric_limits<float>::max();
  BlendLayer(targetLayer, sourceWeight, targetWeight, rate);
}

void MainPlayerCtl::ApplyLayerWeight() {
  if (!mAnimator || mLayerWeightCrossRate <= 0.0f) return;
  double elapsed = engine::Time::RealTimeSinceStartup() - mEnterSetLayerWeightTime;
  // With a rate of 4 a blend takes a quarter of a second. After 0.1 s t is 0.4, so a blend from 1
  // to 0 stands at 0.6. Past the end t stays 1 and the target weight keeps being written.
  float t = engine::Clamp01(static_cast<float>(elapsed * mLayerWeightCrossRate));
  mAnimator->SetLayerWeight(mTargetLayerIndex, engine::Lerp(mSourceLayerWeight, mTargetLayerWeight, t));
}

// The flag makes the next physics step set these speeds directly instead of easing towards them.
// They are stored as the final speeds too, so later steps hold them until something else writes
// new ones.
void MainPlayerCtl::ForceSetSpeed(const engine::Vec3& velocity, const engine::Vec3& angleVelocity) {
  mForceSetSpeedFlag = true;
  mForceSetVelocity = velocity;
  mForceSetAngleVelocity = angleVelocity;
  mFinalVelocity = velocity;
  mFinalAngleVelocity = angleVelocity;
}

void MainPlayerCtl::UpdateClimb() {
  if (!mRigidbody || !mRigidbody->IsKinematic() || !mAnimator) return;
  uint32_t climbHash = mAnimatorStateHash[Index(PLAYER_MOVING_ANIMATOR_STATE::JUMPHIGH)];
  engine::AnimatorStateInfo current = mAnimator->CurrentStateInfo(kBaseLayer);
  if (current.fullPathHash == climbHash && !mAnimator->IsInTransition(kBaseLayer)) {
    // Cleared as soon as the climb state plays, so the animator isn't sent into a second climb
    // afterwards.
    mAnimator->SetBool("JumpHigh", false);
    if (current.normalizedTime < kClimbMatchEnd && !mAnimator->IsMatchingTarget())
      mAnimator->MatchTarget(mJumpHighTargetPos, kRightHandBone, kClimbMatchStart, kClimbMatchEnd);
    if (current.normalizedTime > kClimbRelease) EndClimb();
    return;
  }
  // A graph that never reaches the climb, or leaves it early, must not leave the body hanging in the air.
  bool heading = mAnimator->NextStateInfo(kBaseLayer).fullPathHash == climbHash;
  // A climb begun at frame 100 that isn't playing or coming next is given up at frame 104, the
  // first with a difference above 3.
  if (!heading && engine::Time::FrameCount() - mClimbStartFrame > kClimbGraceFrames) {
    mAnimator->SetBool("JumpHigh", false);
    EndClimb();
  }
}

void MainPlayerCtl::UpdateRecoil() {
  float dt = engine::Time::DeltaTime();
  if (IsGunState()) {
    std::shared_ptr<EquipData> equip = WeaponBaseObj::EquipOf(mCurWeaponObj.Get());
    float down = equip ? equip->RecoilDownSpeedF() : 0.0f;
    mCurRecoilAngle = mCurRecoilAngle > 0.0f ? std::max(0.0f, mCurRecoilAngle - down * dt) : 0.0f;
  } else if (mCurRecoilAngle > 0.0f) {
    mCurRecoilAngle = std::max(0.0f, mCurRecoilAngle - kRecoilDecay * dt);
  }
  // The camera's own rotation carries the kick; without one it is left as the rig set it.
  if (mMainCamera && (mCurRecoilAngle > 0.0f || mRecoilOnCamera))
    mMainCamera->GetObject().SetLocalEulerAngles(engine::Vec3(-mCurRecoilAngle, 0.0f, 0.0f));
  // Remembers that the camera was tilted, so the frame after the recoil reaches zero writes the
  // rotation once more. From then on the camera is left alone.
  mRecoilOnCamera = mCurRecoilAngle > 0.0f;
}

// The zeroing has to follow UpdateAutoMove, because Move writes mFinalVelocity and would otherwise
// keep a dying or gathering player walking.
void MainPlayerCtl::OnFrame() {
  BaseUpdate();
  UpdateClimb();
  ApplyLayerWeight();
  UpdateAutoMove();
  if (IsDie || mIsUsingItem || mCurFightingState == PLAYER_FIGHTING_STATE::COLLECT_GRASS ||
      mCurFightingState == PLAYER_FIGHTING_STATE::COLLECT_WOOD ||
      mCurFightingState == PLAYER_FIGHTING_STATE::COLLECT_STONE)
    mFinalVelocity = engine::Vec3(0.0f);
  UpdateRecoil();
  UpdateBombAim();
}

void MainPlayerCtl::UpdateBombAim() {
  if (mCurWeaponTypeState != PLAYER_WEAPONTYPE_STATE::BOMB || mCurFightingState != PLAYER_FIGHTING_STATE::ATTACK_HOLD) {
    // A hold ended some other way than by a throw leaves no arc behind.
    if (mBombBallisticEffect && mBombBallisticEffect->GetObject().ActiveSelf() &&
        mCurFightingState != PLAYER_FIGHTING_STATE::HEAVY_ATTACK)
      mBombBallisticEffect->GetObject().SetActive(false);
    return;
  }
  BallisticEffect* arc = BombBallisticEffect();
  if (!arc || !mMainCamera) return;
  // The arc is rebuilt on each frame of the hold, from the bomb's start point or, lacking one, the
  // player's position, so it follows the camera.
  engine::Vec3 start = PlayerBombStartPos ? PlayerBombStartPos->Position() : GetObject().Position();
  arc->GetObject().SetActive(true);
  arc->Reset(start, BombThrowDirection(), kThrowSpeed);
}

void MainPlayerCtl::OnPhysicsStep() {
  if (!mRigidbody || mRigidbody->IsKinematic()) return;
  if (mForceSetSpeedFlag) {
    mForceSetSpeedFlag = false;
    mRigidbody->SetVelocity(mForceSetVelocity);
    mRigidbody->SetAngularVelocity(mForceSetAngleVelocity);
    return;
  }
  // The force grows with the gap to the wanted velocity: at 3 with a target of 5, the acceleration
  // is 2 * kVelocityGain. The speed is thus approached, not set, and collisions can still
  // influence it.
  mRigidbody->AddForce((mFinalVelocity - mRigidbody->Velocity()) * kVelocityGain, engine::ForceMode::Acceleration);
  mRigidbody->SetAngularVelocity(
      engine::Lerp(mRigidbody->AngularVelocity(), mFinalAngleVelocity, engine::Time::kStep * kAngularGain));
}

void MainPlayerCtl::OnRootMotion() {
  mRootMotionThisFrame = true;
  if (mAnimator) RootMotionStep(mAnimator->DeltaPosition(), mAnimator->DeltaRotation());
}

// Unarmed, the walking speed comes from the animation: a shift of 0.05 in 0.02 s gives 2.5 before
// the multiplier. The test for dt above zero guards that division. Vertical speed stays with the
// body.
void MainPlayerCtl::RootMotionStep(const engine::Vec3& deltaPosition, const engine::Quat& deltaRotation) {
  if (IsBusy()) return;
  float dt = engine::Time::DeltaTime();
  if (!IsForceMoveForward()) {
    bool idle =
        mCurFightingState == PLAYER_FIGHTING_STATE::IDLE || mCurFightingState == PLAYER_FIGHTING_STATE::ATTACK_HOLD;
    if (mIsGrounded && IsInGrounded() && dt > 0.0f && idle) {
      if (!skipFlag && mRigidbody) {
        engine::Vec3 velocity = deltaPosition * mMoveSpeedMultiplier / dt;
        velocity.y = mRigidbody->Velocity().y;
        mFinalVelocity = velocity;
      }
      skipFlag = false;
    } else if (mCurFightingState == PLAYER_FIGHTING_STATE::SHOOT ||
               mCurFightingState == PLAYER_FIGHTING_STATE::HEAVY_ATTACK ||
               mCurFightingState == PLAYER_FIGHTING_STATE::COMBO_ATTACK_1 ||
               mCurFightingState == PLAYER_FIGHTING_STATE::COMBO_ATTACK_2) {
      mFinalVelocity = engine::Vec3(0.0f);
      mFinalAngleVelocity = engine::Vec3(0.0f);
    }
  }
  // The body is kinematic during a climb, so the animation's shift is applied to the object
  // directly. Only the yaw of the turn is kept, so the player stays upright.
  if (mCurMovingAnimatorState == PLAYER_MOVING_ANIMATOR_STATE::JUMPHIGH && dt > 0.0f) {
    engine::Object& self = GetObject();
    self.SetPosition(self.Position() + deltaPosition);
    engine::Quat turned = self.Rotation() * deltaRotation;
    self.SetEulerAngles(engine::Vec3(0.0f, engine::QuatToEuler(turned).y, 0.0f));
  }
}

void MainPlayerCtl::OnLookAt(int layer) {
  if (!mAnimator) return;
  bool aiming = mCurFightingState == PLAYER_FIGHTING_STATE::IDLE || mCurFightingState == PLAYER_FIGHTING_STATE::AIM ||
                mCurFightingState == PLAYER_FIGHTING_STATE::SHOOT ||
                mCurFightingState == PLAYER_FIGHTING_STATE::ATTACK_HOLD ||
                mCurFightingState == PLAYER_FIGHTING_STATE::HEAVY_ATTACK;
  // Only the weapon layer's call looks at the camera's aim, and only for an armed player who is
  // neither climbing nor running.
  bool look = !IsBusy() && IsForceMoveForward() && layer == kWeaponLayer && engine::Time::TimeScale() > 0.0f &&
              aiming && mCurMovingAnimatorState != PLAYER_MOVING_ANIMATOR_STATE::JUMPHIGH && !mIsForceForwardRun &&
              mMainCamera;
  if (!look) return;
  engine::Object& camera = mMainCamera->GetObject();
  mAnimator->SetLookAtPosition(camera.Position() + camera.Forward() * kLookAtDistance);
  mAnimator->SetLookAtWeight(1.0f, 1.0f, 0.0f, 0.0f);
}

void MainPlayerCtl::OnLateFrame() {
  // The animator reports no root motion on frames that moved nothing; those frames still set the speed.
  if (!mRootMotionThisFrame) RootMotionStep(engine::Vec3(0.0f), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  mRootMotionThisFrame = false;
  UpdateLowerBody();
}

// Turns the hips towards the real direction of movement while the chest keeps its aim. Without a
// twist the angle eases back to zero instead of being cut, so the next twist starts from a smooth
// value.
void MainPlayerCtl::UpdateLowerBody() {
  engine::Object& self = GetObject();
  float dt = engine::Time::DeltaTime();
  bool twist = !IsBusy() && IsForceMoveForward() && mAnimator && !mAnimator->IsInTransition(kBaseLayer) &&
               mAnimator->CurrentStateInfo(kBaseLayer).tagHash == TagHashGrounded && mIsGrounded;
  if (!twist) {
    mLowerBodyForward = mLowerBodyForwardTarget = self.Forward();
    mLowerBodyDeltaAngle = engine::LerpAngle(mLowerBodyDeltaAngle, 0.0f, dt);
    return;
  }
  mCurStateInfo = mAnimator->CurrentStateInfo(kBaseLayer);
  // Runs from walking down to idle speed: with limits of 1 and 0.5, a speed of 0.5 gives 1, which
  // counts as standing and lets the twist fade.
  float t = engine::InverseLerp(mMinWalkSpeed, mMaxIdleSpeed, mCurSpeed);
  if (t >= 1.0f) {
    mLowerBodyForward = mLowerBodyForwardTarget = self.Forward();
    mLowerBodyDeltaAngle = engine::LerpAngle(mLowerBodyDeltaAngle, 0.0f, dt);
  } else {
    float wanted = 0.0f;
    if (mCurStateInfo.fullPathHash != IdleStateNameHash && mRigidbody) {
      engine::Vec3 animationDir = self.Forward();
      for (const MoveAnimation& entry : MoveAnimationList)
        if (static_cast<uint32_t>(entry.StateHash) == mCurStateInfo.fullPathHash) {
          animationDir = self.Rotation() * entry.Velocity;
          break;
        }
      // The twist wanted is the gap between the animation's heading and the body's velocity. A
      // forward walk animation on a body drifting 20 degrees aside needs a twist of 20 degrees.
      wanted = engine::DeltaAngle(engine::Heading(animationDir), engine::Heading(mRigidbody->Velocity()));
    }
    mLowerBodyDeltaAngle = engine::LerpAngle(mLowerBodyDeltaAngle, wanted, dt * kLowerBodyRate);
    mLowerBodyForwardTarget = self.Forward();
    mLowerBodyForward = glm::angleAxis(mLowerBodyDeltaAngle * engine::kDegToRad, engine::axis::Up) * self.Forward();
  }
  engine::Quat turn = glm::angleAxis(mLowerBodyDeltaAngle * engine::kDegToRad, engine::axis::Up);
  if (RootBone) RootBone->SetRotation(turn * RootBone->Rotation());
  // The upper body gets the opposite turn, after RootBone has been rotated, to cancel the twist
  // above the hips. During the forced run it is left out.
  if (upperBodyBone && !mIsForceForwardRun) upperBodyBone->SetRotation(glm::inverse(turn) * upperBodyBone->Rotation());
}
