#include "engine/widget/WidgetTweenScale.h"

#include "engine/object/Object.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Widget.h"

#include <cmath>

namespace engine {

void WidgetTweenScale::Describe(Fields<WidgetTweenScale>& fields) {
  DescribeTween(fields);
  fields.Optional("From", &WidgetTweenScale::mFrom);
  fields.Optional("To", &WidgetTweenScale::mTo);
}

WidgetTweenScale* WidgetTweenScale::Begin(Object& object, float seconds, Vec3 to) {
  auto* tween = object.GetComponent<WidgetTweenScale>();
  if (!tween) tween = object.AddComponent<WidgetTweenScale>();
  tween->mFrom = tween->Current();
  tween->mTo = to;
  tween->mDuration = seconds;
  tween->PlayForward();
  tween->ResetToBeginning();
  if (seconds <= 0.0f) tween->Sample(1.0f);
  return tween;
}

Vec3 WidgetTweenScale::Current() const { return GetObject().LocalScale(); }

void WidgetTweenScale::Apply(float eased) { GetObject().SetLocalScale(mFrom + (mTo - mFrom) * eased); }

}  // namespace engine
