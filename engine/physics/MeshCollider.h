#pragma once
// A collider made of a mesh's triangles, for ground and rock faces. It is scenery: it never moves with a dynamic
// body (a dynamic body takes its convex hull instead). The triangles come from code, or, when none were given, from
// the mesh source, which the renderer sets up so that a collider can take the triangles its object draws.

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

#include <functional>
#include <memory>

namespace engine {

class MeshCollider : public Collider {
 public:
  /// Gives the triangles an object draws, in its local space, or nullptr when it draws none.
  using MeshSource = std::function<std::shared_ptr<const TriangleMesh>(const Object&)>;

  static void Describe(Fields<MeshCollider>& fields);
  /// Installs the source asked for triangles by colliders that were given none; nullptr removes it.
  static void SetMeshSource(MeshSource source);

  Shape GetShape() const override { return Shape::Mesh; }
  /// Triangles in the object's local space; nullptr until given or found.
  const std::shared_ptr<const TriangleMesh>& Mesh() const { return mMesh; }
  void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
  void SetTriangles(std::vector<Vec3> positions, std::vector<uint32_t> indices);

  void OnEnable() override;

 protected:
  bool ContainsLocal(const Vec3&) const override { return false; }

 private:
  std::shared_ptr<const TriangleMesh> mMesh;
};

}  // namespace engine
