/*
 * Holds a body's settings and queues what game code asks of it until the physics world takes it
 * up. Setters for mass, gravity, drag and locks store the value and go through SettingsChanged,
 * while velocities, forces and teleports only fill fields and flags for the next step. The body
 * joins the current world in OnEnable and leaves it in OnDisable; a nonzero mPhysicsId marks it as
 * registered.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMinMass = 0.001f;  // kilograms
}

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
  fields.Optional("Mass", &Rigidbody::mMass);
  fields.Optional("UseGravity", &Rigidbody::mUseGravity);
  fields.Optional("IsKinematic", &Rigidbody::mIsKinematic);
  fields.Optional("Drag", &Rigidbody::mDrag);
  fields.Optional("AngularDrag", &Rigidbody::mAngularDrag);
  fields.Optional("FreezeRotationX", &Rigidbody::mFreezeRotationX);
  fields.Optional("FreezeRotationY", &Rigidbody::mFreezeRotationY);
  fields.Optional("FreezeRotationZ", &Rigidbody::mFreezeRotationZ);
  fields.Optional("FreezePositionX", &Rigidbody::mFreezePositionX);
  fields.Optional("FreezePositionY", &Rigidbody::mFreezePositionY);
  fields.Optional("FreezePositionZ", &Rigidbody::mFreezePositionZ);
}

void Rigidbody::SetMass(float kilograms) {
  if (!std::isfinite(kilograms)) return;
  // The floor keeps the mass above zero: 0 or -5 becomes 0.001.
  mMass = std::max(kilograms, kMinMass);
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  // An unchanged value returns early, which spares the body a rebuild.
  if (useGravity == mUseGravity) return;
  mUseGravity = useGravity;
  SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == mIsKinematic) return;
  mIsKinematic = kinematic;
  SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
  if (!std::isfinite(drag)) return;
  mDrag = std::clamp(drag, 0.0f, 1.0f);
  SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
  if (!std::isfinite(drag)) return;
  mAngularDrag = std::clamp(drag, 0.0f, 1.0f);
  SettingsChanged();
}

void Rigidbody::SetFreezeRotation(bool x, bool y, bool z) {
  mFreezeRotationX = x;
  mFreezeRotationY = y;
  mFreezeRotationZ = z;
  SettingsChanged();
}

void Rigidbody::SetFreezePosition(bool x, bool y, bool z) {
  mFreezePositionX = x;
  mFreezePositionY = y;
  mFreezePositionZ = z;
  SettingsChanged();
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
  if (!IsFinite(velocity)) {
    Log::Warn(Str("ignored a non-finite velocity for ", GetObject().Name()));
    return;
  }
  mVelocity = velocity;
  // One flag covers both velocities, so setting either makes the step start from the stored pair.
  mVelocityDirty = true;
}

void Rigidbody::SetAngularVelocity(const Vec3& radiansPerSecond) {
  if (!IsFinite(radiansPerSecond)) {
    Log::Warn(Str("ignored a non-finite angular velocity for ", GetObject().Name()));
    return;
  }
  mAngularVelocity = radiansPerSecond;
  mVelocityDirty = true;
}

// Calls add up until the next step. The mass modes are converted here with the current mass, so a
// later SetMass does not rescale what is already queued: an acceleration of 2 on 3 kg adds 6
// newtons.
void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (!IsFinite(force)) {
    Log::Warn(Str("ignored a non-finite force on ", GetObject().Name()));
    return;
  }
  switch (mode) {
    case ForceMode::Force:
      mPendingForce += force;
      break;
    case ForceMode::Acceleration:
      mPendingForce += force * mMass;
      break;
    case ForceMode::Impulse:
      mPendingImpulse += force;
      break;
    case ForceMode::VelocityChange:
      mPendingImpulse += force * mMass;
      break;
  }
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  if (!IsFinite(force) || !IsFinite(worldPoint)) {
    Log::Warn(Str("ignored a non-finite force on ", GetObject().Name()));
    return;
  }
  bool impulse = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  // Each push keeps its own point, because the turn it causes depends on where it acts. A velocity
  // change of 2 on 4 kg is stored as 8 newton-seconds with impulse true.
  mPendingPointForces.push_back({perMass ? force * mMass : force, worldPoint, impulse});
}

void Rigidbody::Teleport(const Vec3& position) { Teleport(position, GetObject().Rotation()); }

void Rigidbody::Teleport(const Vec3& position, const Quat& rotation) {
  // Both values are checked before anything changes, so a rejected call leaves neither a
  // half-moved object nor a stray mTeleport.
  if (!IsFinite(position) || !IsFinite(rotation)) return;
  mTeleport = true;
  GetObject().SetPosition(position);
  GetObject().SetRotation(rotation);
}

// For a registered body this is the value from the end of the last step, so it does not follow
// moves made since.
Vec3 Rigidbody::WorldCenterOfMass() const { return mPhysicsId ? mCenterOfMass : GetObject().Position(); }

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(*this);
  // Cleared after Remove, so the world still sees the handle during the call.
  mPhysicsId = 0;
}

void Rigidbody::SettingsChanged() {
  // An unregistered body has nothing to rebuild; its fields simply keep the new values.
  if (PhysicsWorld* world = PhysicsWorld::Current(); world && mPhysicsId) world->Rebuild(*this);
}

}  // namespace engine
