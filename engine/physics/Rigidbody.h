#pragma once
// A body that moves by physics (dynamic) or by its object's transform (kinematic). Its shape is made of the
// colliders on its object and on children that have no rigidbody of their own; its centre of mass is theirs.
// Velocities and forces set from frame code take effect in the next physics step; velocities read back are those
// at the end of the last step.

#include "engine/object/Object.h"

#include <vector>

namespace engine {

/// How AddForce treats its vector.
enum class ForceMode {
  Force,           // newtons, acting over the next physics step
  Acceleration,    // m/s², over the next step, whatever the mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // m/s, at once, whatever the mass
};

class Rigidbody : public Component {
 public:
  static void Describe(Fields<Rigidbody>& fields);

  /// Kilograms (at least a gram).
  float Mass() const { return mMass; }
  void SetMass(float kilograms);
  bool UseGravity() const { return mUseGravity; }
  void SetUseGravity(bool useGravity);
  /// A kinematic body is moved by its object and pushes dynamic bodies aside; nothing pushes it.
  bool IsKinematic() const { return mIsKinematic; }
  void SetKinematic(bool kinematic);
  /// Share of linear and angular speed lost per second, 0..1.
  float Drag() const { return mDrag; }
  void SetDrag(float drag);
  float AngularDrag() const { return mAngularDrag; }
  void SetAngularDrag(float drag);
  /// Locks rotation about world axes (a character turns about y only).
  void SetFreezeRotation(bool x, bool y, bool z);
  /// Locks motion along world axes.
  void SetFreezePosition(bool x, bool y, bool z);

  /// m/s.
  const Vec3& Velocity() const { return mVelocity; }
  void SetVelocity(const Vec3& velocity);
  /// Radians per second about world axes.
  const Vec3& AngularVelocity() const { return mAngularVelocity; }
  void SetAngularVelocity(const Vec3& radiansPerSecond);
  /// Pushes the body through its centre of mass.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  /// Pushes the body at a world point, so it turns as well.
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
  /// Moves the body and its object at once, keeping its velocity; nothing between the two places is touched.
  void Teleport(const Vec3& position);
  void Teleport(const Vec3& position, const Quat& rotation);
  /// The centre of mass in world space (the object's position until the body is built).
  Vec3 WorldCenterOfMass() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  struct PointForce {
    Vec3 force;  // newtons, or newton-seconds for an impulse
    Vec3 point;
    bool impulse;
  };
  void SettingsChanged();

  int mPhysicsId = 0;  // the physics world's handle; 0 while not registered
  float mMass = 1.0f;
  bool mUseGravity = true;
  bool mIsKinematic = false;
  float mDrag = 0.0f;
  float mAngularDrag = 0.05f;
  bool mFreezeRotationX = false, mFreezeRotationY = false, mFreezeRotationZ = false;
  bool mFreezePositionX = false, mFreezePositionY = false, mFreezePositionZ = false;

  Vec3 mVelocity{0.0f};
  Vec3 mAngularVelocity{0.0f};
  bool mTeleport = false;       // the next move of the object is a jump, not a motion
  bool mVelocityDirty = false;  // set by code since the last step: the step starts from these
  Vec3 mPendingForce{0.0f};     // newtons for the next step
  Vec3 mPendingImpulse{0.0f};   // newton-seconds, applied as the next step starts
  std::vector<PointForce> mPendingPointForces;
  Vec3 mCenterOfMass{0.0f};  // world, at the end of the last step
};

}  // namespace engine
