/*
 * Checks a mesh's lists before use.
 */
#include "engine/physics/TriangleMesh.h"

namespace engine {

// An empty mesh passes; a NaN position fails.
bool TriangleMesh::IsValid() const {
  if (indices.size() % 3 != 0) return false;
  for (uint32_t index : indices)
    if (index >= positions.size()) return false;
  for (const Vec3& p : positions)
    if (!IsFinite(p)) return false;
  return true;
}

}  // namespace engine
