#pragma once
// Fades the alpha of the widget or panel on the object from From to To.

#include "engine/widget/WidgetTween.h"

namespace engine {

class WidgetTweenAlpha : public WidgetTweenOf<WidgetTweenAlpha, float> {
 public:
  static void Describe(Fields<WidgetTweenAlpha>& fields) { DescribeValues(fields); }
  /// The current value of what it animates.
  float Current() const;
  /// Shows a value.
  void Set(float value);
};

}  // namespace engine
