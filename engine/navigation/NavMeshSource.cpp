#include "engine/navigation/NavMeshSource.h"

#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>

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
  auto inMask = [&](const Object& object) { return (layerMask & (1u << object.Layer())) != 0; };
  // Scenery that moves by physics is left out; a kinematic body (a tree's trunk, a gate) stands still unless the
  // game moves it, so it blocks like any other scenery, provided its own object is on a layer asked for too (the
  // characters' bodies are not).
  auto counts = [&](const Collider& collider) {
    if (!collider.Enabled() || collider.IsTrigger() || !inMask(collider.GetObject())) return false;
    const Rigidbody* body = collider.AttachedBody();
    return !body || (body->IsKinematic() && inMask(body->GetObject()));
  };
  for (MeshCollider* collider : world.FindComponents<MeshCollider>())
    if (counts(*collider) && collider->Mesh()) {
      Mat4 toWorld = collider->GetObject().LocalToWorld() * Compose(collider->Center(), Quat(1, 0, 0, 0), Vec3(1.0f));
      source.AddTriangles(*collider->Mesh(), toWorld);
    }
  auto boxAt = [](const Collider& collider, const Vec3& size) {
    const Object& object = collider.GetObject();
    Box box;
    box.center = object.TransformPoint(collider.Center());
    box.size = size;
    box.rotation = object.Rotation();
    return box;
  };
  for (BoxCollider* collider : world.FindComponents<BoxCollider>())
    if (counts(*collider))
      source.AddSolidBox(boxAt(*collider, collider->Size() * glm::abs(collider->GetObject().LossyScale())));
  // Round shapes are cut out as the boxes that hold them, scaled as the physics world scales them.
  for (SphereCollider* collider : world.FindComponents<SphereCollider>())
    if (counts(*collider)) {
      Vec3 scale = glm::abs(collider->GetObject().LossyScale());
      float radius = collider->Radius() * std::max({scale.x, scale.y, scale.z});
      source.boxes.push_back(boxAt(*collider, Vec3(2.0f * radius)));
    }
  for (CapsuleCollider* collider : world.FindComponents<CapsuleCollider>())
    if (counts(*collider)) {
      Vec3 scale = glm::abs(collider->GetObject().LossyScale());
      int axis = std::clamp(collider->Direction(), 0, 2);
      float radius = collider->Radius() * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      Vec3 size(2.0f * radius);
      size[axis] = std::max(collider->Height() * scale[axis], 2.0f * radius);
      source.boxes.push_back(boxAt(*collider, size));
    }
  return source;
}

}  // namespace engine
