#include "engine/widget/WidgetTweenAlpha.h"

#include "engine/object/Object.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Widget.h"

#include <cmath>

namespace engine {

void WidgetTweenAlpha::Describe(Fields<WidgetTweenAlpha>& fields) {
  DescribeTween(fields);
  fields.Optional("From", &WidgetTweenAlpha::mFrom);
  fields.Optional("To", &WidgetTweenAlpha::mTo);
}

WidgetTweenAlpha* WidgetTweenAlpha::Begin(Object& object, float seconds, float to) {
  auto* tween = object.GetComponent<WidgetTweenAlpha>();
  if (!tween) tween = object.AddComponent<WidgetTweenAlpha>();
  tween->mFrom = tween->Current();
  tween->mTo = to;
  tween->mDuration = seconds;
  tween->PlayForward();
  tween->ResetToBeginning();
  if (seconds <= 0.0f) tween->Sample(1.0f);
  return tween;
}

float WidgetTweenAlpha::Current() const {
  if (auto* widget = GetObject().GetComponent<Widget>()) return widget->Alpha();
  if (auto* panel = GetObject().GetComponent<Panel>()) return panel->Alpha();
  return 1.0f;
}

void WidgetTweenAlpha::Apply(float eased) {
  float alpha = mFrom + (mTo - mFrom) * eased;
  if (auto* widget = GetObject().GetComponent<Widget>())
    widget->SetAlpha(alpha);
  else if (auto* panel = GetObject().GetComponent<Panel>())
    panel->SetAlpha(alpha);
}

}  // namespace engine
