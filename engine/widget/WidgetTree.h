#pragma once
// Walks the scenes for what the UI shows, in drawing order: panels by depth (a nested panel above its parent's
// own widgets), widgets by depth inside their panel, ties in tree order. Touches test the same order backwards, so
// what is drawn on top is hit first. Objects under a billboard are left to the 3D pass.

#include "engine/math/Math.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

class Object;
class Widget;
class TouchArea;

class WidgetTree {
 public:
  static constexpr Vec4 kNoClip{-1e9f, -1e9f, 2e9f, 2e9f};

  struct Item {
    const Widget* widget = nullptr;  // set for drawn widgets
    TouchArea* area = nullptr;       // set for touch areas
    float alpha = 1.0f;              // containers' alpha, to multiply with the widget's own
    Vec4 clip = kNoClip;             // UI units: x, y of the bottom left, width, height
    std::vector<std::pair<int, int>> key;
  };

  /// Everything active under `root` (or under every scene root when null), in drawing order.
  static std::vector<Item> Collect(const Object* root = nullptr);
  /// The topmost touch area's object under a point in pixels, leaving out `exclude` and what lies under it.
  static Object* HitTest(Vec2 pixels, const Object* exclude = nullptr);
  /// The same over a list Collect() made, for many tests against one unchanged tree.
  static Object* HitTest(const std::vector<Item>& items, Vec2 pixels, const Object* exclude = nullptr);
  /// The object's names from its root down, joined with "/".
  static std::string PathOf(const Object& object);
  /// Whether a point in UI units lies inside a clip rectangle.
  static bool InClip(const Vec4& clip, Vec2 ui);
};

}  // namespace engine
