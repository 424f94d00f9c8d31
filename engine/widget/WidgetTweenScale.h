#pragma once
// Scales the object's local scale from From to To.

#include "engine/widget/WidgetTween.h"

namespace engine {

class WidgetTweenScale : public WidgetTween {
 public:
  static void Describe(Fields<WidgetTweenScale>& fields);
  /// Starts (or restarts) a tween on an object from its current value to `to` over `seconds`.
  static WidgetTweenScale* Begin(Object& object, float seconds, Vec3 to);

  /// The start value.
  Vec3 From() const { return mFrom; }
  void SetFrom(Vec3 from) { mFrom = from; }
  /// The end value.
  Vec3 To() const { return mTo; }
  void SetTo(Vec3 to) { mTo = to; }
  /// The current value of what it animates.
  Vec3 Current() const;

 protected:
  void Apply(float eased) override;

 private:
  Vec3 mFrom{};
  Vec3 mTo{};
};

}  // namespace engine
