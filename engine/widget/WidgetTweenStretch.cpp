#include "engine/widget/WidgetTweenStretch.h"

#include "engine/object/Object.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Widget.h"

#include <cmath>

namespace engine {

void WidgetTweenStretch::Describe(Fields<WidgetTweenStretch>& fields) {
  DescribeTween(fields);
  fields.Optional("From", &WidgetTweenStretch::mFrom);
  fields.Optional("To", &WidgetTweenStretch::mTo);
}

WidgetTweenStretch* WidgetTweenStretch::Begin(Object& object, float seconds, Vec2 to) {
  auto* tween = object.GetComponent<WidgetTweenStretch>();
  if (!tween) tween = object.AddComponent<WidgetTweenStretch>();
  tween->mFrom = tween->Current();
  tween->mTo = to;
  tween->mDuration = seconds;
  tween->PlayForward();
  tween->ResetToBeginning();
  if (seconds <= 0.0f) tween->Sample(1.0f);
  return tween;
}

Vec2 WidgetTweenStretch::Current() const {
  auto* widget = GetObject().GetComponent<Widget>();
  return widget ? Vec2(widget->Width(), widget->Height()) : Vec2(0.0f);
}

void WidgetTweenStretch::Apply(float eased) {
  Vec2 size = mFrom + (mTo - mFrom) * eased;
  if (auto* widget = GetObject().GetComponent<Widget>())
    widget->SetSize(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

}  // namespace engine
