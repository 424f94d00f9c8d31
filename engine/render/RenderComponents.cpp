/*
 * Makes the drawing code known to the rest of the engine in one call: component classes by name,
 * readers for resource files, and a function through which physics gets the triangles an object
 * draws.
 */
#include "engine/render/RenderComponents.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

void RegisterRenderComponents() {
  // The string is the name templates and scenes use for the class, so renaming one here breaks the
  // files that mention it.
  ComponentType::Register<MeshRenderer>("MeshRenderer");
  ComponentType::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  ComponentType::Register<ModelInstance>("ModelInstance");
  ComponentType::Register<Camera>("Camera");
  ComponentType::Register<Light>("Light");
  ComponentType::Register<RenderSettings>("RenderSettings");
  ComponentType::Register<LineRenderer>("LineRenderer");
  ComponentType::Register<Decal>("Decal");
  ComponentType::Register<Projector>("Projector");
  // Templates can refer to models and materials, so these loaders have to be in place before such
  // files are read.
  RegisterTextureLoader();
  RegisterModelLoader();
  RegisterMaterialLoader();
  RegisterShaderLoader();
  // Terrain and rock models collide with the triangles they draw.
  MeshCollider::SetMeshSource(&MeshRenderer::CollisionTriangles);
}

}  // namespace engine
