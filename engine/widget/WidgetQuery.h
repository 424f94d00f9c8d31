#pragma once
// What the play-test driver's `ui` command lists: every visible widget with its path, its rectangle in pixels from
// the top left, its text and sprite, and whether a touch at its centre reaches it (the hit object is the widget's
// own object or one of its parents).

#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace engine {

class WidgetQuery {
 public:
  struct Entry {
    std::string path;
    Vec4 rect{0.0f};  // x, y, width, height in pixels from the top left
    std::string text;
    std::string sprite;
    bool touchable = false;
  };

  /// Visible widgets in drawing order.
  static std::vector<Entry> VisibleWidgets();
  /// The same as {"widgets": [{"path", "rect", "text", "sprite", "touchable"}]}.
  static std::string ToJson();
};

}  // namespace engine
