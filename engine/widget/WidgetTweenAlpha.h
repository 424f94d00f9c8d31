#pragma once
// Fades the alpha of the widget or panel on the object from From to To.

#include "engine/widget/WidgetTween.h"

namespace engine {

class WidgetTweenAlpha : public WidgetTween {
 public:
  static void Describe(Fields<WidgetTweenAlpha>& fields);
  /// Starts (or restarts) a tween on an object from its current value to `to` over `seconds`.
  static WidgetTweenAlpha* Begin(Object& object, float seconds, float to);

  /// The start value.
  float From() const { return mFrom; }
  void SetFrom(float from) { mFrom = from; }
  /// The end value.
  float To() const { return mTo; }
  void SetTo(float to) { mTo = to; }
  /// The current value of what it animates.
  float Current() const;

 protected:
  void Apply(float eased) override;

 private:
  float mFrom{};
  float mTo{};
};

}  // namespace engine
