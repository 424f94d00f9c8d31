/*
 * Keeps the triangles a mesh collider's shape is built from: both setters end in SetMesh, which
 * rejects invalid data, while OnEnable asks the shared source only when none are held.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"

namespace engine {

namespace {
// A function-local static is constructed on first call, so initialisation order across files
// cannot matter.
MeshCollider::MeshSource& Source() {
  static MeshCollider::MeshSource source;
  return source;
}
}  // namespace

void MeshCollider::Describe(Fields<MeshCollider>& fields) { DescribeCommon(fields); }

void MeshCollider::SetMeshSource(MeshSource source) { Source() = std::move(source); }

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
  // Null passes this check and clears the triangles, so the next OnEnable asks the source again.
  if (mesh && !mesh->IsValid()) {
    Log::Error(Str("the collider of ", GetObject().Name(), " was given broken triangles; it keeps its old ones"));
    return;
  }
  mMesh = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetTriangles(std::vector<Vec3> positions, std::vector<uint32_t> indices) {
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->positions = std::move(positions);
  mesh->indices = std::move(indices);
  SetMesh(std::move(mesh));
}

void MeshCollider::OnEnable() {
  if (!mMesh && Source()) {
    auto found = Source()(GetObject());
    if (found && found->IsValid()) mMesh = std::move(found);
  }
  Collider::OnEnable();
}

}  // namespace engine
