#pragma once
// Registers the drawing components (MeshRenderer, SkinnedMeshRenderer, ModelInstance, Camera, Light, RenderSettings,
// LineRenderer, Decal) under their names for templates and scenes, the loaders for PNG pictures, glTF models,
// material and shader files, and gives mesh colliders the triangles their objects draw.

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
