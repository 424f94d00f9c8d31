#include "engine/render/RenderComponents.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <map>

namespace engine {
namespace {

/// The triangles a renderer draws, in its object's space: every unskinned mesh node of its model placed by the node
/// tree, or its lone mesh. One copy per model, made on first use and shared by all its colliders.
std::shared_ptr<const TriangleMesh> DrawnTriangles(const Object& object) {
  const auto* renderer = object.GetComponent<MeshRenderer>();
  if (!renderer) return nullptr;
  auto append = [](TriangleMesh& out, const Mesh& mesh, const Mat4& toModel) {
    auto base = static_cast<uint32_t>(out.positions.size());
    for (const Vec3& p : mesh.positions) out.positions.push_back(Vec3(toModel * Vec4(p, 1.0f)));
    for (uint32_t index : mesh.indices) out.indices.push_back(base + index);
  };
  if (const auto& model = renderer->ModelAsset) {
    static std::map<const Model*, std::pair<std::weak_ptr<Model>, std::shared_ptr<const TriangleMesh>>> shared;
    auto& entry = shared[model.get()];
    if (entry.second && !entry.first.expired()) return entry.second;
    auto mesh = std::make_shared<TriangleMesh>();
    for (const Model::Node& node : model->nodes)
      if (node.mesh >= 0 && node.skin < 0 && node.mesh < static_cast<int>(model->meshes.size()) &&
          model->meshes[node.mesh])
        append(*mesh, *model->meshes[node.mesh], node.toModel);
    if (mesh->indices.empty()) return nullptr;
    entry = {model, mesh};
    return mesh;
  }
  if (const auto& lone = renderer->MeshAsset) {
    auto mesh = std::make_shared<TriangleMesh>();
    append(*mesh, *lone, Mat4(1.0f));
    return mesh->indices.empty() ? nullptr : mesh;
  }
  return nullptr;
}

}  // namespace

void RegisterRenderComponents() {
  ComponentType::Register<MeshRenderer>("MeshRenderer");
  ComponentType::Register<Camera>("Camera");
  ComponentType::Register<Light>("Light");
  ComponentType::Register<RenderSettings>("RenderSettings");
  ComponentType::Register<LineRenderer>("LineRenderer");
  ComponentType::Register<Decal>("Decal");
  RegisterTextureLoader();
  RegisterModelLoader();
  RegisterMaterialLoader();
  RegisterShaderLoader();
  // A mesh collider given no triangles takes those its object draws (ground, rock faces).
  MeshCollider::SetMeshSource(DrawnTriangles);
}

}  // namespace engine
