#pragma once
// The navigation of one engine: a mesh of walkable ground built from the scene's floors and walls, queries on it,
// and the crowd of agents that walk it. Agents advance after the frame's updates, on scaled time (they stand still
// at time scale 0). One walkable area; everything runs on the calling thread in a fixed order.

#include "engine/core/Engine.h"
#include "engine/math/Math.h"

#include <memory>

namespace engine {

class NavAgent;
struct NavMeshSource;

class Navigation : public System {
 public:
  static constexpr float kSampleDistance = 0.1f;  // metres: how near a point must be to count as on the mesh
  static constexpr int kMaxAgents = 256;

  /// Joins the engine's step; agents already enabled are taken in.
  explicit Navigation(Engine& engine);
  ~Navigation() override;
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  /// The navigation made last, or nullptr when there is none.
  static Navigation* Current();

  /// Builds the mesh (replacing any earlier one; agents are placed again). False, with an error in the log, when
  /// nothing walkable came out.
  bool Build(const NavMeshSource& source);
  bool HasMesh() const;
  /// Drops the mesh; agents stand still until the next build.
  void Clear();

  /// Whether the mesh lies within maxDistance (3D) of a point; nearest is the closest point on it.
  bool SamplePosition(const Vec3& point, Vec3& nearest, float maxDistance = kSampleDistance) const;
  /// Walks a straight line over the mesh from one point towards another. True when an edge stopped it; stop is
  /// where it stopped, or the end point, on the ground either way. A start off the mesh is blocked at once, with
  /// stop = from.
  bool Raycast(const Vec3& from, const Vec3& to, Vec3& stop) const;

  /// Moves the agents by one step of scaled time.
  void OnAfterFrame() override;

 private:
  friend class NavAgent;
  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  /// Projects a destination onto the mesh; false when it is off the mesh. Without a mesh it is taken as it is.
  bool Project(const Vec3& point, Vec3& onMesh) const;

  struct Impl;
  std::unique_ptr<Impl> mImpl;
  Engine* mEngine;
};

}  // namespace engine
