#pragma once
// Scales the object's local scale from From to To.

#include "engine/widget/WidgetTween.h"

namespace engine {

class WidgetTweenScale : public WidgetTweenOf<WidgetTweenScale, Vec3> {
 public:
  static void Describe(Fields<WidgetTweenScale>& fields) { DescribeValues(fields); }
  /// The current value of what it animates.
  Vec3 Current() const;
  /// Shows a value.
  void Set(Vec3 value);
};

}  // namespace engine
