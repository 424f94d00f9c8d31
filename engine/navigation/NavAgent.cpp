/*
 * Holds an agent's settings and its route request; nothing here moves it. Changes to the route
 * raise mRequestDirty and changes to speed or radius raise mParametersDirty, both open to
 * Navigation as a friend. Enabling and disabling add and remove the agent there when a Navigation
 * is current.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Navigation.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NavAgent::Describe(Fields<NavAgent>& fields) {
  fields.Optional("Speed", &NavAgent::mSpeed);
  fields.Optional("StoppingDistance", &NavAgent::mStoppingDistance);
  fields.Optional("Radius", &NavAgent::mRadius);
  fields.Optional("Height", &NavAgent::mHeight);
  fields.Optional("Acceleration", &NavAgent::mAcceleration);
  fields.Optional("AngularSpeed", &NavAgent::mAngularSpeed);
}

// A non-finite point is refused before anything changes, so an old path stays, while a point off
// the mesh drops it. With no current Navigation the point is kept as given and the call succeeds.
bool NavAgent::SetDestination(const Vec3& point) {
  if (!IsFinite(point)) return false;
  Navigation* navigation = Navigation::Current();
  Vec3 onMesh = point;
  if (navigation && !navigation->Project(point, onMesh)) {
    ResetPath();
    return false;
  }
  mDestination = onMesh;
  mHasPath = true;
  mStopped = false;
  mArrived = false;
  mRequestDirty = true;
  return true;
}

void NavAgent::Stop() {
  // A repeated Stop raises no new request.
  if (mStopped) return;
  mStopped = true;
  mRequestDirty = true;
}

void NavAgent::Resume() {
  if (!mStopped) return;
  mStopped = false;
  mRequestDirty = true;
}

void NavAgent::ResetPath() {
  mHasPath = false;
  mArrived = false;
  mRemaining = 0.0f;
  mRequestDirty = true;
}

void NavAgent::SetSpeed(float metresPerSecond) {
  if (!std::isfinite(metresPerSecond)) return;
  mSpeed = std::max(metresPerSecond, 0.0f);
  ParametersChanged();
}

void NavAgent::SetStoppingDistance(float metres) {
  if (!std::isfinite(metres)) return;
  mStoppingDistance = std::max(metres, 0.0f);
}

void NavAgent::SetRadius(float metres) {
  if (!std::isfinite(metres)) return;
  // Zero or a negative radius becomes 0.01, so it stays positive.
  mRadius = std::max(metres, 0.01f);
  ParametersChanged();
}

void NavAgent::OnEnable() {
  if (Navigation* navigation = Navigation::Current()) navigation->Add(*this);
}

void NavAgent::OnDisable() {
  if (Navigation* navigation = Navigation::Current()) navigation->Remove(*this);
  // Cleared only after Remove, which is handed the agent with its handle still set.
  mNavId = 0;
  // A switched-off agent forgets where it was going.
  mHasPath = false;
  mArrived = false;
  mRemaining = 0.0f;
  mVelocity = Vec3(0.0f);
  mOnMesh = false;
}

}  // namespace engine
