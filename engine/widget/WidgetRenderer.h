#pragma once
// Draws the UI once a picture, after the 3D scene: first the billboards in the world (far ones first), then every
// visible widget in panel and depth order, batched through the 2D canvas so that runs sharing a texture and a clip
// rectangle go out in one draw call (the canvas adds them to RenderStats).

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/widget/Widget.h"

#include <vector>

namespace engine {

class WidgetRenderer : public System {
 public:
  /// The widget renderer of this process; the game adds it to its engine after the 3D renderer.
  static WidgetRenderer& Instance();

  /// One run of quads that shares a texture and a clip rectangle, in target pixels from the bottom left.
  struct Batch {
    Texture* texture = nullptr;
    Vec4 clip{0.0f};
    bool clipped = false;
    size_t first = 0, count = 0;  // quads
  };

  /// The camera the billboards face; each picture takes the main camera's, when there is one.
  void SetWorldCamera(const Mat4& view, const Mat4& projection);
  /// The screen's quads and their batches as the next picture would draw them (also for tests).
  void BuildScreen(std::vector<WidgetQuad>& quads, std::vector<Batch>& batches) const;
  void OnDraw() override;

 private:
  void DrawBillboards();
  Mat4 mView{1.0f};
  Mat4 mProjection{1.0f};
  bool mHaveCamera = false;
};

}  // namespace engine
