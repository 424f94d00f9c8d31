#pragma once
// A stone an NPC throws, handed out by the effect pool. Physics alone flies it; a fast hit on the player hurts him
// once per throw, and the stone then lies where it stopped until the pool hands it out again.

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

namespace engine {
class Rigidbody;
}

enum class MISSILE_TYPE { PHYSICS = 0, LOGIC = 1 };

class MissileObj : public engine::Component {
 public:
  static constexpr float kAimLift = 0.2f;            // metres above the target point a throw aims
  static constexpr float kHarmlessSpeedSq = 100.0f;  // squared m/s under which the stone no longer hurts

  static void Describe(engine::Fields<MissileObj>& fields);

  void OnCreate() override;
  /// Throws at a point, aimed a little above it.
  void ResetPhysicsMissile(const engine::Vec3& startPos, const engine::Vec3& targetPos, float speed, int atk,
                           int npcId);
  /// Throws along a direction at speed metres per second.
  void ResetPhysicsMissile2(const engine::Vec3& startPos, const engine::Vec3& dir, float speed, int atk, int npcId);
  void OnCollisionEnter(const engine::Collision& collision) override;

  MISSILE_TYPE MissileType() const { return MISSILE_TYPE::PHYSICS; }
  bool HitFlag() const { return mHitFlag; }

 private:
  engine::Ref<engine::Rigidbody> mRigidbody;
  engine::Vec3 mStartPos{0.0f};
  float mSpeed = 0.0f;
  bool mHitFlag = false;
  int mAtk = 0;
  int mNpcId = 0;
};
