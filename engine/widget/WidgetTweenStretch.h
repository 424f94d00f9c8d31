#pragma once
// Stretches the size of the widget on the object, in units from From to To.

#include "engine/widget/WidgetTween.h"

namespace engine {

class WidgetTweenStretch : public WidgetTween {
 public:
  static void Describe(Fields<WidgetTweenStretch>& fields);
  /// Starts (or restarts) a tween on an object from its current value to `to` over `seconds`.
  static WidgetTweenStretch* Begin(Object& object, float seconds, Vec2 to);

  /// The start value.
  Vec2 From() const { return mFrom; }
  void SetFrom(Vec2 from) { mFrom = from; }
  /// The end value.
  Vec2 To() const { return mTo; }
  void SetTo(Vec2 to) { mTo = to; }
  /// The current value of what it animates.
  Vec2 Current() const;

 protected:
  void Apply(float eased) override;

 private:
  Vec2 mFrom{};
  Vec2 mTo{};
};

}  // namespace engine
