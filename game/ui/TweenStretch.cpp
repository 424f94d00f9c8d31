/*
 * Converts between a widget's size in units and its share of a container: each Apply blends the
 * two shares and SetOffset multiplies the result by the container rectangle of the anchor that
 * OnCreate looked up.
 */
#include "game/ui/TweenStretch.h"

#include "engine/widget/Anchor.h"
#include "engine/widget/Widget.h"

#include <cmath>

void TweenStretch::Describe(engine::Fields<TweenStretch>& fields) {
  DescribeTween(fields);
  fields.Optional("From", &TweenStretch::from);
  fields.Optional("To", &TweenStretch::to);
}

void TweenStretch::OnCreate() { stretch = GetObject().GetComponent<engine::Anchor>(); }

engine::Vec2 TweenStretch::offset() const {
  auto* widget = GetObject().GetComponent<engine::Widget>();
  if (!stretch || !widget) return engine::Vec2(0.0f);
  engine::Vec4 container = stretch->ContainerRect();
  // Without this an empty container would make the divisions below divide by zero.
  if (container.z <= 0.0f || container.w <= 0.0f) return engine::Vec2(0.0f);
  return engine::Vec2(static_cast<float>(widget->Width()) / container.z,
                      static_cast<float>(widget->Height()) / container.w);
}

void TweenStretch::SetOffset(engine::Vec2 value) {
  auto* widget = GetObject().GetComponent<engine::Widget>();
  if (!stretch || !widget) return;
  engine::Vec4 container = stretch->ContainerRect();
  // Rounds to the nearest unit: a share of 0.5 in a container 333 wide gives 167, where a plain
  // cast would cut it to 166.
  widget->SetSize(static_cast<int>(std::lround(value.x * container.z)),
                  static_cast<int>(std::lround(value.y * container.w)));
}

void TweenStretch::Apply(float eased) { SetOffset(from * (1.0f - eased) + to * eased); }
