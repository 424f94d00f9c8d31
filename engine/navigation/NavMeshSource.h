#pragma once
// What a navigation mesh is built from: the scene's ground and walls as world-space triangles (walkable where they
// are flat enough), and obstacle boxes that are never walked on. The settings describe the walker.

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class World;
struct TriangleMesh;

struct NavMeshSource {
  /// A solid box that blocks walking: a rock, a stump, a building.
  struct Box {
    Vec3 center{0.0f};
    Vec3 size{1.0f};  // full edge lengths
    Quat rotation{1, 0, 0, 0};
  };

  struct Settings {
    float cellSize = 0.25f;    // metres across one cell of the walkable grid
    float cellHeight = 0.1f;   // metres per step of height
    float agentHeight = 1.8f;  // metres of head room needed
    float agentRadius = 0.4f;  // metres kept clear of walls
    float maxClimb = 0.4f;     // metres of ledge that can be stepped up
    float maxSlope = 45.0f;    // degrees
  };

  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;  // three per triangle, into positions
  std::vector<Box> boxes;
  Settings settings;

  /// Appends a mesh's triangles moved to the world by a transform.
  void AddTriangles(const TriangleMesh& mesh, const Mat4& toWorld);
  /// Appends the triangles of a box that can be walked on where flat (a floor slab, a platform).
  void AddSolidBox(const Box& box);
  /// The scenery colliders of a world on the layers in layerMask: meshes and boxes as they are, spheres and capsules
  /// as the boxes round them (obstacles). Triggers and colliders of dynamic bodies are left out, and so are those of
  /// kinematic bodies whose own object is on a layer not in the mask.
  static NavMeshSource FromScene(const World& world, uint32_t layerMask);
};

}  // namespace engine
