#include "engine/widget/WidgetTweenPosition.h"

#include "engine/object/Object.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Widget.h"

#include <cmath>

namespace engine {

void WidgetTweenPosition::Describe(Fields<WidgetTweenPosition>& fields) {
  DescribeTween(fields);
  fields.Optional("From", &WidgetTweenPosition::mFrom);
  fields.Optional("To", &WidgetTweenPosition::mTo);
}

WidgetTweenPosition* WidgetTweenPosition::Begin(Object& object, float seconds, Vec3 to) {
  auto* tween = object.GetComponent<WidgetTweenPosition>();
  if (!tween) tween = object.AddComponent<WidgetTweenPosition>();
  tween->mFrom = tween->Current();
  tween->mTo = to;
  tween->mDuration = seconds;
  tween->PlayForward();
  tween->ResetToBeginning();
  if (seconds <= 0.0f) tween->Sample(1.0f);
  return tween;
}

Vec3 WidgetTweenPosition::Current() const { return GetObject().LocalPosition(); }

void WidgetTweenPosition::Apply(float eased) { GetObject().SetLocalPosition(mFrom + (mTo - mFrom) * eased); }

}  // namespace engine
