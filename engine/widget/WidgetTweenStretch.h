#pragma once
// Stretches the size of the widget on the object, in units from From to To.

#include "engine/widget/WidgetTween.h"

namespace engine {

class WidgetTweenStretch : public WidgetTweenOf<WidgetTweenStretch, Vec2> {
 public:
  static void Describe(Fields<WidgetTweenStretch>& fields) { DescribeValues(fields); }
  /// The current value of what it animates.
  Vec2 Current() const;
  /// Shows a value.
  void Set(Vec2 value);
};

}  // namespace engine
