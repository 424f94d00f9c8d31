#pragma once
// The drawing system: once a picture it draws every active camera in order of depth (into the screen or its render
// texture, through its effects), and leaves the screen bound for the systems after it (widgets) to draw on top.
// Per camera: sky or clear, opaque things sorted by shader and material with identical mesh, sub-mesh and material
// drawn as one instanced call (so rocks and tufts of one kind cost a single call), skinned meshes bent by their bones
// one call each, decals, then see-through things back to front, particles (camera-facing quads, one call per system,
// depth-tested but not written) and lines. Things outside the view, beyond their layer's cull distance or on layers the
// camera does not draw are skipped. RenderStats counts every call and triangle of the picture.

#include "engine/core/Engine.h"

#include <memory>

namespace engine {

class Camera;

class Renderer : public System {
 public:
  Renderer();
  ~Renderer() override;
  void OnDraw() override;
  /// Draws one camera now, outside the picture's order (manual renders of a preview).
  void Render(Camera& camera);

 private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
