/*
 * Turns a press or drag into a value: the finger's place along the foreground, as a share of the
 * full width, goes to the inherited SetValue, which clamps it, moves the bar and runs the change
 * events.
 */
#include "engine/widget/Slider.h"

#include "engine/object/Object.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TouchArea.h"
#include "engine/widget/TouchEvent.h"

#include <cmath>

namespace engine {

void Slider::Describe(Fields<Slider>& fields) {
  DescribeBar(fields);
  fields.Optional("Steps", &Slider::mSteps);
}

void Slider::OnCreate() {
  if (!GetObject().GetComponent<TouchArea>()) GetObject().AddComponent<TouchArea>();
  ProgressBar::OnCreate();
}

void Slider::OnPress(const TouchEvent& touch, bool down) {
  if (down) SetFromFinger(touch);
}

void Slider::OnDrag(const TouchEvent& touch) { SetFromFinger(touch); }

void Slider::SetFromFinger(const TouchEvent& touch) {
  if (!mForeground || mFullWidth <= 0) return;
  Sprite& bar = *mForeground;
  Vec3 local = bar.GetObject().InverseTransformPoint(Vec3(touch.ui, 0.0f));
  float value = (local.x - bar.LocalRect().x) / mFullWidth;
  // Both ends count as steps: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
  if (mSteps > 1) value = std::round(value * (mSteps - 1)) / (mSteps - 1);
  SetValue(value);
}

}  // namespace engine
