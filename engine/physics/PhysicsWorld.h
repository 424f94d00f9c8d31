#pragma once
// The physics of one engine: bodies, colliders, contacts, triggers and rays. Each step it brings scenery colliders
// and kinematic bodies to their objects, simulates exactly 1/60 s, writes dynamic bodies back to their objects and
// reports contacts and triggers that began or ended to the components of both objects. It never runs at time scale
// 0 (the engine skips the physics step then). Everything runs on the calling thread, in a fixed order, so two runs
// with the same input give the same positions.
//
// Contacts are reported when at least one side is a dynamic body; triggers when at least one side has a rigidbody
// (kinematic counts), so scenery lying in a trigger never reports.

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <memory>

namespace engine {

class Collider;
class Rigidbody;
struct RaycastHit;

class PhysicsWorld : public System {
 public:
  static constexpr float kGravity = -9.81f;            // m/s² along y
  static constexpr uint32_t kAllLayers = 0xffffffffu;  // a layer mask with every layer
  static constexpr float kMaxRayLength = 100000.0f;    // metres; longer rays are cut to this

  /// Joins the engine's step; colliders and bodies already enabled are taken in.
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The physics world made last, or nullptr when there is none.
  static PhysicsWorld* Current();

  /// Gravity in m/s².
  Vec3 Gravity() const { return {0.0f, kGravity, 0.0f}; }

  /// The nearest non-trigger collider on a layer in layerMask along a ray of direction (any length but zero) and
  /// maxDistance metres. Colliders that contain the origin are passed through. It sees colliders made, moved or
  /// re-layered earlier in the same step. False when nothing is hit (or the ray is empty or not finite).
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask, RaycastHit& hit);

  /// Brings colliders and kinematic bodies to their objects' transforms now; rays and the step do this themselves.
  void SyncTransforms();

  /// One step of 1/60 s, then the contact and trigger reports.
  void OnPhysics() override;

 private:
  friend class Collider;
  friend class Rigidbody;
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  /// A body's mass, kinematic switch, gravity or locks changed: it is rebuilt before the next step or ray.
  void Rebuild(Rigidbody& body);

  struct Impl;
  std::unique_ptr<Impl> mImpl;
  Engine* mEngine;
};

}  // namespace engine
