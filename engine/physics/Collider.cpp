/*
 * Keeps the settings shared by all collider shapes and their registration with the physics world.
 * Enabling adds the collider, disabling removes it, and a changed setting re-registers it through
 * ShapeChanged.
 */
#include "engine/physics/Collider.h"

#include "engine/object/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::SetCenter(const Vec3& center) {
  if (!IsFinite(center) || center == mCenter) return;
  mCenter = center;
  ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == mIsTrigger) return;
  mIsTrigger = trigger;
  ShapeChanged();
}

void Collider::SetFriction(float friction) {
  // Written as a negated comparison so that NaN is refused along with negative values.
  if (!(friction >= 0.0f) || friction == mFriction) return;
  mFriction = friction;
  ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
  if (!(bounciness >= 0.0f) || bounciness == mBounciness) return;
  mBounciness = std::min(bounciness, 1.0f);
  ShapeChanged();
}

Rigidbody* Collider::AttachedBody() const {
  // The search starts at the collider's own object, so the nearest enabled body wins; a disabled
  // one is passed over.
  for (Object* at = &GetObject(); at; at = at->Parent())
    if (Rigidbody* body = at->GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled()) return body;
  return nullptr;
}

bool Collider::Contains(const Vec3& worldPoint) const {
  Vec3 local = GetObject().InverseTransformPoint(worldPoint);
  return IsFinite(local) && ContainsLocal(local - mCenter);
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(*this);
  mPhysicsId = 0;
}

void Collider::ShapeChanged() {
  PhysicsWorld* world = PhysicsWorld::Current();
  // An id of 0 means not registered, so there is nothing to rebuild; OnEnable will add the current
  // shape.
  if (!world || !mPhysicsId) return;
  world->Remove(*this);
  world->Add(*this);
}

}  // namespace engine
