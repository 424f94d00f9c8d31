#pragma once
// A walker on the navigation mesh: it paths to its destination, steers round the other agents and moves and turns
// its object along the ground. Acceleration and turning are practically instant. The game decides for itself when
// an agent has arrived; the agent only stops within its stopping distance.

#include "engine/object/Object.h"

namespace engine {

class NavAgent : public Component {
 public:
  static void Describe(Fields<NavAgent>& fields);

  /// Sets off towards a point (projected onto the mesh); restarts a stopped agent. False when the point is off the
  /// mesh, in which case the agent keeps no path.
  bool SetDestination(const Vec3& point);
  const Vec3& Destination() const { return mDestination; }
  /// Whether a destination is set (it stays set after arrival, until ResetPath).
  bool HasPath() const { return mHasPath; }
  /// Halts where it is, keeping the destination.
  void Stop();
  /// Walks on after Stop.
  void Resume();
  bool IsStopped() const { return mStopped; }
  /// Forgets the destination and stands.
  void ResetPath();
  /// Metres left along the path (a lower bound while the path is long); 0 without a path.
  float RemainingDistance() const { return mRemaining; }
  /// m/s, as moved in the last step.
  const Vec3& Velocity() const { return mVelocity; }
  /// Whether the agent stands on the mesh.
  bool IsOnMesh() const { return mOnMesh; }

  /// m/s.
  float Speed() const { return mSpeed; }
  void SetSpeed(float metresPerSecond);
  /// Metres from the destination at which the agent stops.
  float StoppingDistance() const { return mStoppingDistance; }
  void SetStoppingDistance(float metres);
  /// Metres; other agents keep this far from its middle.
  float Radius() const { return mRadius; }
  void SetRadius(float metres);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;
  void ParametersChanged() { mParametersDirty = true; }

  int mNavId = 0;  // the navigation's handle; 0 while not registered
  float mSpeed = 3.5f;
  float mStoppingDistance = 0.0f;
  float mRadius = 0.5f;
  float mHeight = 2.0f;
  float mAcceleration = 10000.0f;  // m/s²
  float mAngularSpeed = 30000.0f;  // degrees per second

  Vec3 mDestination{0.0f};
  bool mHasPath = false;
  bool mStopped = false;
  bool mArrived = false;
  bool mRequestDirty = false;
  bool mParametersDirty = true;
  bool mOnMesh = false;
  float mRemaining = 0.0f;
  Vec3 mVelocity{0.0f};
};

}  // namespace engine
