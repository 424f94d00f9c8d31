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
#include <string>

namespace engine {

class Camera;
class Component;
class Shader;

class Renderer : public System {
 public:
  Renderer();
  ~Renderer() override;
  void OnDraw() override;
  /// The drawing system of the running engine, or null.
  static Renderer* Current();
  /// Draws one camera now, outside the picture's order (manual renders of a preview, a water reflection).
  void Render(Camera& camera);
  /// Draws one camera now with every thing whose shader carries the tag drawn by `replacement` instead, and the
  /// rest left out; the picture starts clear to white (a depth picture: far everywhere).
  void RenderWithShader(Camera& camera, const std::shared_ptr<Shader>& replacement, const std::string& tag);
  /// Components told (OnWillRender) before each camera of the picture draws whose mask holds their object's layer:
  /// a water surface renders its reflection there. Listening ends by itself when the component goes.
  static void AddCameraListener(Component& component);
  static void RemoveCameraListener(Component& component);
  /// Turns the winding of front faces round for the draws that follow (a mirrored view).
  static void SetInvertCulling(bool invert);
  static bool InvertCulling();

 private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
