#pragma once
// Animates a widget's size relative to its container (0..1 on each side), from From to To.

#include "engine/object/Ref.h"
#include "engine/widget/WidgetTween.h"

namespace engine {
class Anchor;
}

class TweenStretch : public engine::WidgetTween {
 public:
  static void Describe(engine::Fields<TweenStretch>& fields);

  void OnCreate() override;

  /// The widget's size over its container's; (0, 0) without a container anchor.
  engine::Vec2 offset() const;
  /// Sizes the widget to a part of its container; ignored without a container anchor.
  void SetOffset(engine::Vec2 value);

  engine::Vec2 from{0.0f};
  engine::Vec2 to{1.0f};
  engine::Ref<engine::Anchor> stretch;

 protected:
  void Apply(float eased) override;
};
