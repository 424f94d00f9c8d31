#pragma once
// Moves the object's local position from From to To.

#include "engine/widget/WidgetTween.h"

namespace engine {

class WidgetTweenPosition : public WidgetTweenOf<WidgetTweenPosition, Vec3> {
 public:
  static void Describe(Fields<WidgetTweenPosition>& fields) { DescribeValues(fields); }
  /// The current value of what it animates.
  Vec3 Current() const;
  /// Shows a value.
  void Set(Vec3 value);
};

}  // namespace engine
