#pragma once
// The UI's coordinate space: 480 units high and round(480 x aspect) wide, y up, origin in the middle of the screen.
// Widgets position their objects in these units; one unit is ScreenHeight / 480 pixels. A change of screen size
// tells the listeners, so anchored widgets can move to their sides again.

#include "engine/math/Math.h"

#include <functional>

namespace engine {

class UISpace {
 public:
  static constexpr float kHeightUnits = 480.0f;

  /// The screen in pixels; a change fires the resize listeners.
  static void SetScreenPixels(IVec2 pixels);
  /// The screen size in pixels.
  static IVec2 ScreenPixels();
  /// Width of the screen in units: round(480 x aspect).
  static float WidthUnits();
  /// Height of the screen in units: always 480.
  static float HeightUnits() { return kHeightUnits; }
  /// Pixels per unit.
  static float PixelScale();

  /// A point in units to pixels from the top left.
  static Vec2 UnitsToPixels(Vec2 units);
  /// Pixels from the top left to a point in units.
  static Vec2 PixelsToUnits(Vec2 pixels);
  /// A viewport point (0..1 from the bottom left) to units.
  static Vec2 ViewportToUnits(Vec2 viewport);
  /// A world point through a camera's view-projection to the viewport: x, y 0..1 from the bottom left, z the depth
  /// in front of the camera (negative behind it, where x and y come out mirrored).
  static Vec3 WorldToViewport(const Mat4& viewProjection, const Vec3& world);
  /// A world point straight to units (the node buttons and followers over the 3D scene).
  static Vec2 WorldToUnits(const Mat4& viewProjection, const Vec3& world);

  /// Calls fn after each change of screen size; returns an id for RemoveResizeListener.
  static int AddResizeListener(std::function<void()> fn);
  /// Stops calling a resize listener.
  static void RemoveResizeListener(int id);
};

}  // namespace engine
