/*
 * Launches a stone by handing its rigidbody a start point and a velocity, then waits for the
 * contact that hurts the player. Both throws end in ResetPhysicsMissile2, which also clears the
 * hit flag that OnCollisionEnter sets.
 */
#include "game/characters/combat/MissileObj.h"

#include "engine/object/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/core/GameEnums.h"

void MissileObj::Describe(engine::Fields<MissileObj>& /*fields*/) {}

void MissileObj::OnCreate() { mRigidbody = GetObject().GetComponent<engine::Rigidbody>(); }

void MissileObj::ResetPhysicsMissile(const engine::Vec3& startPos, const engine::Vec3& targetPos, float speed, int atk,
                                     int npcId) {
  engine::Vec3 dir = targetPos - startPos + engine::Vec3(0.0f, kAimLift, 0.0f);
  float length = glm::length(dir);
  // A target exactly kAimLift below the start leaves a zero vector; the throw then goes along +z
  // instead of dividing by zero.
  dir = length > 0.0f ? dir / length : engine::Vec3(0.0f, 0.0f, 1.0f);
  ResetPhysicsMissile2(startPos, dir, speed, atk, npcId);
}

void MissileObj::ResetPhysicsMissile2(const engine::Vec3& startPos, const engine::Vec3& dir, float speed, int atk,
                                      int npcId) {
  mStartPos = startPos;
  mSpeed = speed;
  if (!mRigidbody) mRigidbody = GetObject().GetComponent<engine::Rigidbody>();
  if (mRigidbody) {
    mRigidbody->SetKinematic(false);
    mRigidbody->SetUseGravity(true);
    mRigidbody->Teleport(startPos);
    mRigidbody->SetVelocity(dir * speed);
  } else {
    // Without a rigidbody the stone is only placed at its start and gets no velocity.
    GetObject().SetPosition(startPos);
  }
  mHitFlag = false;
  mAtk = atk;
  mNpcId = npcId;
}

void MissileObj::OnCollisionEnter(const engine::Collision& collision) {
  if (mHitFlag || collision.otherLayer != static_cast<int>(LAYER_DEFINE::MAINPLAYER)) return;
  // The speed the stone met the player with, before the contact slowed it.
  engine::Vec3 velocity = collision.relativeVelocity;
  // 12 m/s gives 144 and hurts; 9 m/s gives 81 and returns before the flag is set, so a later fast
  // contact can still count.
  if (glm::dot(velocity, velocity) < kHarmlessSpeedSq) return;
  auto* player = collision.other ? collision.other->GetComponent<CharacterRootCtl>() : nullptr;
  if (!player) return;
  mHitFlag = true;
  player->ChangeHpDamage(mAtk, mNpcId);
}
