#pragma once
// Triangles on the GPU: vertex streams (positions, normals, colours, uvs, and skin joints and weights kept for the
// animator), 32-bit indices, and sub-meshes, each drawn with its own material. Meshes are built on the CPU and
// uploaded on first draw; call MarkChanged after editing the streams.

#include "engine/math/Math.h"
#include "engine/resource/Resources.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An axis-aligned box.
struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Extents() const { return (max - min) * 0.5f; }
  /// The box around this one after a transform.
  Bounds Transformed(const Mat4& matrix) const;
};

class Mesh : public Asset {
 public:
  struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };
  /// A square of a large flat-lying mesh (a map's ground): its triangles, which lie together in the drawn index
  /// order, and the box round them in the mesh's own space.
  struct Tile {
    SubMesh range;
    Bounds bounds;
  };

  Mesh();
  ~Mesh() override;
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // empty: flat normals are made on upload
  std::vector<Vec4> colors;   // empty: white
  std::vector<Vec2> uvs;
  std::vector<Vec4> joints;   // skin bone indices, as floats
  std::vector<Vec4> weights;  // skin weights
  std::vector<uint32_t> indices;
  std::vector<SubMesh> subMeshes;  // empty: one sub-mesh over all indices

  /// Recomputes the box from the positions.
  void RecalculateBounds();
  /// Gives each triangle its own three vertices with the face's normal: the faceted look.
  void MakeFlat();
  const Bounds& GetBounds() const { return mBounds; }
  size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
  SubMesh GetSubMesh(size_t index) const;
  size_t TriangleCount() const { return indices.size() / 3; }
  /// Re-uploads on the next draw.
  void MarkChanged() {
    mChanged = true;
    mTilesBuilt = false;
  }
  /// A large mesh spread wide over the ground is drawn in tiles, so that a view, or a second pass over a small part
  /// of it, draws only the tiles it needs: the tiles of a sub-mesh in their drawn order, rows along x, each row
  /// following the last in the index buffer, so neighbours in the list join into one draw. Empty for any other mesh
  /// (the sub-mesh is drawn whole). The drawn order of the triangles changes, never the `indices` kept here.
  const std::vector<Tile>& Tiles(size_t subMesh);

  /// Binds the vertex array, uploading first when needed; false with no drawing context or no triangles.
  bool Bind();

 private:
  struct Gpu;
  void BuildTiles();

  std::unique_ptr<Gpu> mGpu;
  Bounds mBounds;
  bool mChanged = true;
  bool mTilesBuilt = false;
  std::vector<std::vector<Tile>> mTiles;  // per sub-mesh
  std::vector<uint32_t> mDrawnIndices;    // the indices in their tiles' order; empty when nothing is tiled
};

}  // namespace engine
