#pragma once
// Registers the drawing components (MeshRenderer, Camera, Light, RenderSettings, LineRenderer, Decal) under their
// names for templates and scenes, and the loaders for PNG pictures, glTF models, material and shader files.

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
