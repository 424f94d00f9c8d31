#include "engine/navigation/NavMeshSource.h"

#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void NavMeshSource::AddTriangles(const TriangleMesh& mesh, const Mat4& toWorld) {
  if (!mesh.IsValid()) return;
  auto base = static_cast<uint32_t>(positions.size());
  for (const Vec3& p : mesh.positions) positions.push_back(Vec3(toWorld * Vec4(p, 1.0f)));
  for (uint32_t index : mesh.indices) indices.push_back(base + index);
}

void NavMeshSource::AddSolidBox(const Box& box) {
  TriangleMesh mesh;
  for (int corner = 0; corner < 8; ++corner)
    mesh.positions.push_back(0.5f * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1) * box.size);
  // Two triangles for each face; walkability does not depend on the winding.
  mesh.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                  2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  AddTriangles(mesh, Compose(box.center, box.rotation, Vec3(1.0f)));
}

NavMeshSource NavMeshSource::FromScene(const World& world, uint32_t layerMask) {
  NavMeshSource source;
  auto onLayer = [&](const Collider& collider) {
    return !collider.IsTrigger() && (layerMask & (1u << collider.GetObject().Layer())) && !collider.AttachedBody();
  };
  for (MeshCollider* collider : world.FindComponents<MeshCollider>())
    if (collider->Enabled() && onLayer(*collider) && collider->Mesh()) {
      Mat4 toWorld = collider->GetObject().LocalToWorld() * Compose(collider->Center(), Quat(1, 0, 0, 0), Vec3(1.0f));
      source.AddTriangles(*collider->Mesh(), toWorld);
    }
  for (BoxCollider* collider : world.FindComponents<BoxCollider>())
    if (collider->Enabled() && onLayer(*collider)) {
      const Object& object = collider->GetObject();
      Box box;
      box.center = object.TransformPoint(collider->Center());
      box.size = collider->Size() * glm::abs(object.LossyScale());
      box.rotation = object.Rotation();
      source.AddSolidBox(box);
    }
  return source;
}

}  // namespace engine
