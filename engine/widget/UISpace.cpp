/*
 * Keeps the screen size in file-level state and converts points between pixels, viewport fractions
 * and units with it. Converted positions hold only until SetScreenPixels stores a different size,
 * which also runs the resize listeners.
 */
#include "engine/widget/UISpace.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

namespace {
IVec2 gScreen{1280, 720};
int gNextListener = 1;
std::vector<std::pair<int, std::function<void()>>> gListeners;
}  // namespace

void UISpace::SetScreenPixels(IVec2 pixels) {
  // At least 1 x 1, so a zero-sized drawable cannot lead to a division by zero in the conversions.
  pixels = glm::max(pixels, IVec2(1));
  if (pixels == gScreen) return;
  // Stored before the listeners run, so they already read the new size.
  gScreen = pixels;
  auto listeners = gListeners;  // a listener may remove itself
  for (auto& [id, fn] : listeners) fn();
}

IVec2 UISpace::ScreenPixels() { return gScreen; }

float UISpace::WidthUnits() { return std::round(kHeightUnits * static_cast<float>(gScreen.x) / gScreen.y); }

float UISpace::PixelScale() { return static_cast<float>(gScreen.y) / kHeightUnits; }

Vec2 UISpace::UnitsToPixels(Vec2 units) {
  float scale = PixelScale();
  // At 1280 x 720 the scale is 1.5, so (100, 40) in units lands on pixel (790, 300); y is
  // subtracted because pixel rows count downwards.
  return {gScreen.x * 0.5f + units.x * scale, gScreen.y * 0.5f - units.y * scale};
}

Vec2 UISpace::PixelsToUnits(Vec2 pixels) {
  float scale = PixelScale();
  return {(pixels.x - gScreen.x * 0.5f) / scale, (gScreen.y * 0.5f - pixels.y) / scale};
}

Vec2 UISpace::ViewportToUnits(Vec2 viewport) {
  return {(viewport.x - 0.5f) * gScreen.x / PixelScale(), (viewport.y - 0.5f) * kHeightUnits};
}

Vec3 UISpace::WorldToViewport(const Mat4& viewProjection, const Vec3& world) {
  Vec4 clip = viewProjection * Vec4(world, 1.0f);
  // Keeps the division finite for a point level with the camera. Only the divisor changes; the
  // returned z is still the true w.
  float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, clip.w};
}

Vec2 UISpace::WorldToUnits(const Mat4& viewProjection, const Vec3& world) {
  Vec3 viewport = WorldToViewport(viewProjection, world);
  return ViewportToUnits({viewport.x, viewport.y});
}

int UISpace::AddResizeListener(std::function<void()> fn) {
  gListeners.emplace_back(gNextListener, std::move(fn));
  return gNextListener++;
}

void UISpace::RemoveResizeListener(int id) {
  std::erase_if(gListeners, [id](auto& entry) { return entry.first == id; });
}

}  // namespace engine
