#include "engine/render/RenderComponents.h"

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

namespace engine {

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
}

}  // namespace engine
