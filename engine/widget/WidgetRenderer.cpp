/*
 * Turns collected widget items into textured quads, groups them into batches and draws them
 * through Canvas2D. OnDraw() runs two passes that share AddToBatches() and Submit(): billboards
 * under the world camera, then the screen under an orthographic projection in UI units. The screen
 * size has to be set before either pass, because both read it back from UISpace. The camera is
 * kept between pictures, and billboards wait until one has been given.
 */
#include "engine/widget/WidgetRenderer.h"

#include "engine/host/Host.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas2D.h"
#include "engine/widget/Billboard.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/WidgetTree.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Pushes quads to the canvas, one batch at a time; the canvas counts them into RenderStats.
void Submit(Canvas2D& canvas, const std::vector<WidgetQuad>& quads, const std::vector<WidgetRenderer::Batch>& batches) {
  // The clip is pushed and popped around each batch, so it cannot carry over to the next one.
  for (const auto& batch : batches) {
    if (batch.clipped) canvas.PushClip(batch.clip);
    for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
      const WidgetQuad& quad = quads[i];
      CanvasVertex corners[4];
      for (int k = 0; k < 4; ++k) corners[k] = {quad.corners[k], quad.uv[k], quad.color};
      canvas.DrawQuad(quad.texture, corners);
    }
    if (batch.clipped) canvas.PopClip();
  }
}

/// Groups consecutive quads with the same texture and clip.
void AddToBatches(std::vector<WidgetRenderer::Batch>& batches, Texture* texture, const Vec4& clip, bool clipped,
                  size_t index) {
  // Only the last batch may grow, since joining an earlier one would change the drawing order.
  // Textures A, A, B, A give three batches of 2, 1 and 1 quads.
  if (!batches.empty()) {
    auto& last = batches.back();
    // The clip rectangles are compared only when both runs are clipped, and the index check keeps
    // a batch one unbroken range of quads.
    if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip) &&
        last.first + last.count == index) {
      ++last.count;
      return;
    }
  }
  batches.push_back({texture, clip, clipped, index, 1});
}

}  // namespace

WidgetRenderer& WidgetRenderer::Instance() {
  static WidgetRenderer renderer;
  return renderer;
}

// The flag stays set from here on, so a picture without a main camera goes on using the last
// matrices given.
void WidgetRenderer::SetWorldCamera(const Mat4& view, const Mat4& projection) {
  mView = view;
  mProjection = projection;
  mHaveCamera = true;
}

void WidgetRenderer::BuildScreen(std::vector<WidgetQuad>& quads, std::vector<Batch>& batches) const {
  quads.clear();
  batches.clear();
  float scale = UISpace::PixelScale();
  IVec2 screen = UISpace::ScreenPixels();
  const Mat4 identity(1.0f);
  for (const auto& item : WidgetTree::Collect()) {
    if (!item.widget) continue;
    size_t before = quads.size();
    item.widget->BuildQuads(quads, item.alpha, identity);
    // The walk hands kNoClip down unchanged until a panel clips, so an exact comparison is enough
    // to tell.
    bool clipped = item.clip != WidgetTree::kNoClip;
    Vec4 clip(0.0f);
    // Units have their origin at the screen centre, hence the added half screen. At 2 pixels per
    // unit on a screen 1000 pixels wide, x = -100 becomes -200 + 500 = 300.
    if (clipped) {
      // UI units to target pixels from the bottom left.
      clip = {std::floor((item.clip.x) * scale + screen.x * 0.5f), std::floor(item.clip.y * scale + screen.y * 0.5f),
              std::ceil(item.clip.z * scale), std::ceil(item.clip.w * scale)};
    }
    for (size_t i = before; i < quads.size(); ++i) AddToBatches(batches, quads[i].texture, clip, clipped, i);
  }
}

void WidgetRenderer::OnDraw() {
  if (!Engine::Exists()) return;
  Host& host = Engine::Current().GetHost();
  if (!host.HasGraphics()) return;
  IVec2 screen = host.DrawableSize();
  UISpace::SetScreenPixels(screen);
  // Billboards face the main camera of this picture.
  if (Camera* main = Camera::Main()) SetWorldCamera(main->ViewMatrix(), main->ProjectionMatrix());
  DrawBillboards();
  std::vector<WidgetQuad> quads;
  std::vector<Batch> batches;
  BuildScreen(quads, batches);
  if (quads.empty()) return;
  // Half the width in units follows the screen's shape while the height is fixed: 1000 pixels at 2
  // pixels per unit give 250 units to each side.
  float halfWidth = screen.x * 0.5f / UISpace::PixelScale(), halfHeight = UISpace::kHeightUnits * 0.5f;
  Canvas2D& canvas = Canvas2D::Instance();
  canvas.Begin(glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, -1.0f, 1.0f), screen);
  Submit(canvas, quads, batches);
  canvas.End();
}

void WidgetRenderer::DrawBillboards() {
  if (!mHaveCamera) return;
  auto billboards = World::Current().FindComponents<Billboard>();
  if (billboards.empty()) return;
  // The inverse view matrix holds the camera's right axis in column 0, its up axis in column 1 and
  // its position in column 3, all in world space.
  Mat4 cameraToWorld = glm::inverse(mView);
  Vec3 cameraPosition(cameraToWorld[3]);
  Vec3 right(cameraToWorld[0]), up(cameraToWorld[1]);
  // The game's camera looks along +z, so facing it means its right and up axes.
  std::sort(billboards.begin(), billboards.end(), [&](Billboard* a, Billboard* b) {
    return glm::length(a->GetObject().Position() - cameraPosition) >
           glm::length(b->GetObject().Position() - cameraPosition);
  });
  std::vector<WidgetQuad> quads;
  std::vector<Batch> batches;
  for (Billboard* billboard : billboards) {
    if (!billboard->Enabled()) continue;
    Object& anchor = billboard->GetObject();
    float metres = billboard->MetresPerUnit();
    // The columns are the camera's axes scaled to metres, and the last one is the anchor's
    // position. At 0.01 metres per unit, a point 100 units to the right lands 1 metre along the
    // camera's right axis.
    Mat4 face(1.0f);
    face[0] = Vec4(right * metres, 0.0f);
    face[1] = Vec4(up * metres, 0.0f);
    face[2] = Vec4(glm::cross(right, up) * metres, 0.0f);
    face[3] = Vec4(anchor.Position(), 1.0f);
    // Widgets keep their layout relative to the billboard's object, turned to face the camera.
    Mat4 space = face * anchor.WorldToLocal();
    // Passing the anchor as root lets the walk enter this billboard. An enabled billboard nested
    // below it is left out here and drawn in its own turn of the loop.
    for (const auto& item : WidgetTree::Collect(&anchor)) {
      if (!item.widget) continue;
      size_t before = quads.size();
      item.widget->BuildQuads(quads, item.alpha, space);
      // Clip rectangles are not applied to billboards, so their batches split by texture alone.
      for (size_t i = before; i < quads.size(); ++i) AddToBatches(batches, quads[i].texture, Vec4(0.0f), false, i);
    }
  }
  if (quads.empty()) return;
  Canvas2D& canvas = Canvas2D::Instance();
  canvas.Begin(mProjection * mView, UISpace::ScreenPixels());
  Submit(canvas, quads, batches);
  canvas.End();
}

}  // namespace engine
