/*
 * Keeps a mesh's CPU streams and its GPU copy in step. Edits to the public streams take effect
 * once MarkChanged raises the flags that Bind and Tiles test. Bind then makes flat normals if they
 * are missing, sorts wide ground meshes into tiles and uploads the result; Tiles may run the first
 * two steps earlier, without a drawing context. Tiling reads mBounds, so RecalculateBounds has to
 * follow an edit of the positions before either is called.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GlUtil.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr size_t kTiledTriangles = 400;  // a sub-mesh with fewer is drawn whole
constexpr float kTiledSpan = 24.0f;      // units across x and z a mesh must span to be tiled: a ground
// A 100-unit side gets ceil(100 / 8) = 13 tiles; past 128 units the cap of 16 holds and the tiles
// grow instead.
constexpr float kTileSide = 8.0f;        // units: about the side of one tile
constexpr int kMaxTilesPerSide = 16;

}  // namespace

struct Mesh::Gpu {
  GLuint vao = 0, vbo = 0, ebo = 0;
  unsigned generation = 0;
  // GL names mean something only in the context that made them. After a context loss the same
  // numbers may belong to new objects, so they are dropped without a delete call.
  ~Gpu() {
    if (generation != gl::ContextGeneration() || !gl::HasContext()) return;
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ebo) glDeleteBuffers(1, &ebo);
  }
};

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Vec3 center = Vec3(matrix * Vec4(Center(), 1.0f));
  Vec3 extents = Extents();
  Mat3 m(matrix);
  Vec3 world(0.0f);
  // Each matrix column is a box axis after the transform; summing their absolute values, scaled by
  // the half sizes, gives the half size of the enclosing box without moving eight corners. Half
  // sizes (4, 1, 1) turned 90 degrees about y become (1, 1, 4).
  for (int axis = 0; axis < 3; ++axis) world += glm::abs(m[axis]) * extents[axis];
  return {center - world, center + world};
}

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    mBounds = {};
    return;
  }
  Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (const Vec3& p : positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  mBounds = {low, high};
}

Mesh::SubMesh Mesh::GetSubMesh(size_t index) const {
  if (subMeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
  // An index past the end takes the last sub-mesh, which lets a surplus material draw it again.
  return subMeshes[std::min(index, subMeshes.size() - 1)];
}

void Mesh::MakeFlat() {
  Mesh flat;
  // A stream that is not empty must be as long as positions, since it is read at the same index.
  auto copy = [&](size_t from) {
    flat.positions.push_back(positions[from]);
    if (!colors.empty()) flat.colors.push_back(colors[from]);
    if (!uvs.empty()) flat.uvs.push_back(uvs[from]);
    if (!joints.empty()) flat.joints.push_back(joints[from]);
    if (!weights.empty()) flat.weights.push_back(weights[from]);
  };
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
    // Front faces wind anticlockwise on screen, which in this left-handed space makes the cross product point in.
    Vec3 normal = Normalize(glm::cross(c - a, b - a));
    for (int k = 0; k < 3; ++k) {
      copy(indices[i + k]);
      flat.normals.push_back(normal);
      flat.indices.push_back(static_cast<uint32_t>(flat.indices.size()));
    }
  }
  positions = std::move(flat.positions);
  normals = std::move(flat.normals);
  colors = std::move(flat.colors);
  uvs = std::move(flat.uvs);
  joints = std::move(flat.joints);
  weights = std::move(flat.weights);
  indices = std::move(flat.indices);  // sub-mesh ranges keep their meaning: one index became one vertex
  RecalculateBounds();
  MarkChanged();
}

const std::vector<Mesh::Tile>& Mesh::Tiles(size_t subMesh) {
  static const std::vector<Tile> kNone;
  // Flat shading gives every triangle its own corners first, as the upload would.
  if (!positions.empty() && normals.size() != positions.size()) MakeFlat();
  if (!mTilesBuilt) BuildTiles();
  return subMesh < mTiles.size() ? mTiles[subMesh] : kNone;
}

void Mesh::BuildTiles() {
  // Set before the early return, so a mesh too small to tile is not examined again until
  // MarkChanged.
  mTilesBuilt = true;
  mTiles.assign(SubMeshCount(), {});
  mDrawnIndices.clear();
  Vec3 span = mBounds.max - mBounds.min;
  // Also keeps the divisions by span below away from zero.
  if (span.x < kTiledSpan || span.z < kTiledSpan) return;
  int across = std::clamp(static_cast<int>(std::ceil(span.x / kTileSide)), 1, kMaxTilesPerSide);
  int deep = std::clamp(static_cast<int>(std::ceil(span.z / kTileSide)), 1, kMaxTilesPerSide);
  for (size_t s = 0; s < SubMeshCount(); ++s) {
    SubMesh sub = GetSubMesh(s);
    if (sub.indexCount / 3 < kTiledTriangles || sub.firstIndex + sub.indexCount > indices.size()) continue;
    // Starts as a full copy, so sub-meshes that are skipped keep their indices in place.
    if (mDrawnIndices.empty()) mDrawnIndices = indices;
    // Each triangle goes to the tile under its middle; a counting sort keeps their order within a tile.
    std::vector<int> tileOf(sub.indexCount / 3);
    std::vector<uint32_t> counts(static_cast<size_t>(across * deep), 0);
    for (size_t t = 0; t < tileOf.size(); ++t) {
      const uint32_t* corner = &indices[sub.firstIndex + t * 3];
      Vec3 middle = (positions[corner[0]] + positions[corner[1]] + positions[corner[2]]) / 3.0f;
      // A middle on the far edge gives exactly `across`, one past the last column, hence the
      // clamp.
      int x = std::clamp(static_cast<int>((middle.x - mBounds.min.x) / span.x * across), 0, across - 1);
      int z = std::clamp(static_cast<int>((middle.z - mBounds.min.z) / span.z * deep), 0, deep - 1);
      tileOf[t] = z * across + x;
      ++counts[static_cast<size_t>(tileOf[t])];
    }
    std::vector<uint32_t> start(counts.size(), 0);
    // Tile counts of 2, 0 and 3 triangles give starts 0, 6 and 6, counted in indices from the
    // sub-mesh's first.
    for (size_t k = 1; k < counts.size(); ++k) start[k] = start[k - 1] + counts[k - 1] * 3;
    std::vector<Tile> tiles(counts.size());
    std::vector<bool> used(counts.size(), false);
    std::vector<uint32_t> fill = start;
    for (size_t t = 0; t < tileOf.size(); ++t) {
      auto k = static_cast<size_t>(tileOf[t]);
      Tile& tile = tiles[k];
      for (int c = 0; c < 3; ++c) {
        uint32_t index = indices[sub.firstIndex + t * 3 + static_cast<size_t>(c)];
        mDrawnIndices[sub.firstIndex + fill[k]++] = index;
        const Vec3& p = positions[index];
        tile.bounds.min = used[k] ? glm::min(tile.bounds.min, p) : p;
        tile.bounds.max = used[k] ? glm::max(tile.bounds.max, p) : p;
        used[k] = true;
      }
    }
    for (size_t k = 0; k < tiles.size(); ++k) {
      // Empty tiles take no indices, so leaving them out keeps the listed ranges back to back.
      if (!used[k]) continue;
      tiles[k].range = {sub.firstIndex + start[k], counts[k] * 3};
      mTiles[s].push_back(tiles[k]);
    }
  }
}

bool Mesh::Bind() {
  if (indices.empty() || positions.empty() || !gl::HasContext()) return false;
  if (!mGpu || mGpu->generation != gl::ContextGeneration()) {
    mGpu = std::make_unique<Gpu>();
    mGpu->generation = gl::ContextGeneration();
    glGenVertexArrays(1, &mGpu->vao);
    glGenBuffers(1, &mGpu->vbo);
    glGenBuffers(1, &mGpu->ebo);
    // The new buffers are empty, even if the streams have not changed since the last upload.
    mChanged = true;
  }
  glBindVertexArray(mGpu->vao);
  if (!mChanged) return true;
  // Has to come before n is taken, as it changes the number of vertices.
  if (normals.size() != positions.size()) MakeFlat();
  size_t n = positions.size();
  std::vector<Vec4> colorStream = colors.size() == n ? colors : std::vector<Vec4>(n, Vec4(1.0f));
  std::vector<Vec2> uvStream = uvs.size() == n ? uvs : std::vector<Vec2>(n, Vec2(0.0f));
  bool skinned = joints.size() == n && weights.size() == n;
  size_t bytes = n * (sizeof(Vec3) * 2 + sizeof(Vec4) + sizeof(Vec2) + (skinned ? sizeof(Vec4) * 2 : 0));
  // The streams lie one after another in this buffer, not interleaved. It must be bound before the
  // attribute pointers are set, since each pointer records the buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, mGpu->vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
  size_t offset = 0;
  auto stream = [&](GLuint location, GLint size, const void* data, size_t stride) {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(n * stride), data);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
    offset += n * stride;
  };
  stream(0, 3, positions.data(), sizeof(Vec3));
  stream(1, 3, normals.data(), sizeof(Vec3));
  stream(2, 4, colorStream.data(), sizeof(Vec4));
  stream(3, 2, uvStream.data(), sizeof(Vec2));
  if (skinned) {
    stream(4, 4, joints.data(), sizeof(Vec4));
    stream(5, 4, weights.data(), sizeof(Vec4));
  }
  if (!mTilesBuilt) BuildTiles();
  const std::vector<uint32_t>& drawn = mDrawnIndices.empty() ? indices : mDrawnIndices;
  // The bound vertex array records this buffer too, so later draws need only bind the vertex
  // array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mGpu->ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawn.size() * sizeof(uint32_t)), drawn.data(),
               GL_STATIC_DRAW);
  mChanged = false;
  return true;
}

}  // namespace engine
