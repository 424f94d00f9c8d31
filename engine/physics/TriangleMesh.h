#pragma once
// Triangles for a mesh collider or a navigation mesh: positions and three indices per triangle. Colliders of one
// model share one of these.

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

struct TriangleMesh {
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;

  size_t TriangleCount() const { return indices.size() / 3; }
  /// Every index names a position and the count is a multiple of three.
  bool IsValid() const;
};

}  // namespace engine
