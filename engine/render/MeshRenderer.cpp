/*
 * Answers what an object draws, with which material slots and within what box, and supplies the
 * same triangles to colliders. Renderers enter a registry on enable and leave it on disable; All
 * walks it. A model takes precedence over a single mesh when both are set. Once Materials has
 * entries it alone decides the slots, and mInstanced marks which of them hold a private copy.
 * CollisionTriangles merges triangles on demand, and OnEnable passes them to a collider that has
 * none.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/object/Object.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TriangleMesh.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"

#include <map>

namespace engine {

namespace {
// A static inside the function exists from the first call, whatever order other files' statics are
// set up in.
std::vector<Ref<MeshRenderer>>& Registry() {
  static std::vector<Ref<MeshRenderer>> renderers;
  return renderers;
}
}  // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  fields.Optional("Model", &MeshRenderer::ModelAsset);
  fields.Optional("Mesh", &MeshRenderer::MeshAsset);  // made in code; named here so that copies keep it
  fields.Optional("Materials", &MeshRenderer::Materials);
}

void MeshRenderer::OnEnable() {
  Registry().emplace_back(this);
  // A collider that came first and found nothing to take gets the triangles now.
  if (auto* collider = GetObject().GetComponent<MeshCollider>(); collider && !collider->Mesh() && !IsSkinned())
    if (auto triangles = CollisionTriangles(GetObject())) collider->SetMesh(std::move(triangles));
}

std::shared_ptr<const TriangleMesh> MeshRenderer::CollisionTriangles(const Object& object) {
  const MeshRenderer* renderer = nullptr;
  std::vector<MeshRenderer*> all;
  object.GetComponents(all);
  // There is no break: with several rigid renderers on the object, the last one in the list wins.
  for (const MeshRenderer* candidate : all)
    if (!candidate->IsSkinned() && (candidate->ModelAsset || candidate->MeshAsset)) renderer = candidate;
  if (!renderer) return nullptr;
  // One set of triangles per model or mesh, kept while any collider holds it. The source is held weakly beside
  // it: once the source is gone its address may come back as another one.
  struct Made {
    std::weak_ptr<const Asset> source;
    std::weak_ptr<const TriangleMesh> triangles;
  };
  static std::map<const void*, Made> made;
  std::shared_ptr<const Asset> source = renderer->ModelAsset ? std::shared_ptr<const Asset>(renderer->ModelAsset)
                                                             : std::shared_ptr<const Asset>(renderer->MeshAsset);
  // A failed build leaves an empty entry behind, and the next call tries again.
  Made& entry = made[source.get()];
  if (auto kept = entry.triangles.lock(); kept && !entry.source.expired()) return kept;
  auto triangles = std::make_shared<TriangleMesh>();
  auto append = [&](const Mesh& mesh, const Mat4& toObject) {
    // Indices are shifted by the vertices already there: after a first mesh of 100, index 5 of the
    // next becomes 105.
    uint32_t base = static_cast<uint32_t>(triangles->positions.size());
    for (const Vec3& p : mesh.positions) triangles->positions.push_back(Vec3(toObject * Vec4(p, 1.0f)));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
      for (int k = 0; k < 3; ++k) triangles->indices.push_back(base + mesh.indices[i + k]);
  };
  if (renderer->ModelAsset) {
    // A mesh placed by two nodes is added twice, once per placement.
    for (const Model::Node& node : renderer->ModelAsset->nodes)
      if (node.mesh >= 0) append(*renderer->ModelAsset->meshes[node.mesh], node.toModel);
  } else {
    append(*renderer->MeshAsset, Mat4(1.0f));
  }
  if (triangles->indices.empty() || !triangles->IsValid()) return nullptr;
  entry = {source, triangles};
  return triangles;
}

void MeshRenderer::OnDisable() {
  // Entries whose renderer is already gone are swept out too.
  std::erase_if(Registry(), [this](const Ref<MeshRenderer>& r) { return !r || r.Get() == this; });
}

std::vector<MeshRenderer*> MeshRenderer::All() {
  std::vector<MeshRenderer*> all;
  all.reserve(Registry().size());
  for (const Ref<MeshRenderer>& renderer : Registry())
    if (renderer && renderer->IsActiveAndEnabled()) all.push_back(renderer.Get());
  return all;
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial(size_t index) const {
  if (!Materials.empty()) return index < Materials.size() ? Materials[index] : nullptr;
  if (!ModelAsset) return nullptr;
  // The model's own: slot i is the i-th sub-mesh over its meshes in order.
  size_t slot = 0;
  // Meshes with 2 and 3 sub-meshes number their slots 0-1 and 2-4, so index 3 is the second
  // sub-mesh of the second mesh. Nodes do not matter: a mesh placed twice has one set of slots.
  for (size_t m = 0; m < ModelAsset->meshes.size(); ++m)
    for (int material : ModelAsset->meshMaterials[m]) {
      if (slot++ != index) continue;
      return material >= 0 ? ModelAsset->materials[material] : nullptr;
    }
  return nullptr;
}

void MeshRenderer::SetSharedMaterial(size_t index, std::shared_ptr<Material> material) {
  if (Materials.empty())
    for (size_t i = 0, n = MaterialCount(); i < n; ++i) Materials.push_back(SharedMaterial(i));
  // Slots opened up between the old end and index stay null.
  if (Materials.size() <= index) Materials.resize(index + 1);
  Materials[index] = std::move(material);
  // The new material is shared, so the next GetMaterial on this slot has to copy again.
  if (index < mInstanced.size()) mInstanced[index] = false;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial(size_t index) {
  if (Materials.empty())
    for (size_t i = 0, n = MaterialCount(); i < n; ++i) Materials.push_back(SharedMaterial(i));
  if (index >= Materials.size()) return nullptr;
  if (mInstanced.size() < Materials.size()) mInstanced.resize(Materials.size(), false);
  if (!mInstanced[index]) {
    // An empty slot starts from a fresh "Diffuse", so there is something to copy.
    auto shared = Materials[index] ? Materials[index] : Material::Create("Diffuse");
    Materials[index] = shared->Clone();
    mInstanced[index] = true;
  }
  return Materials[index];
}

size_t MeshRenderer::MaterialCount() const {
  if (!Materials.empty()) return Materials.size();
  size_t count = 0;
  if (ModelAsset)
    for (auto& list : ModelAsset->meshMaterials) count += list.size();
  else if (MeshAsset)
    count = MeshAsset->SubMeshCount();
  return count;
}

Bounds MeshRenderer::WorldBounds() const {
  const Mat4& world = GetObject().LocalToWorld();
  if (ModelAsset) return ModelAsset->GetBounds().Transformed(world);
  if (MeshAsset) return MeshAsset->GetBounds().Transformed(world);
  // With nothing to draw, the box has no size and sits at the object's position.
  Vec3 at = GetObject().Position();
  return {at, at};
}

}  // namespace engine
