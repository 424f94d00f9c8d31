/*
 * Moves a factor between 0 and 1 by the time step of each frame, eases it and hands it to the
 * subclass through Apply(). The play methods keep the factor, so a change of direction continues
 * from the current place.
 */
#include "engine/widget/WidgetTween.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void WidgetTween::ResetToBeginning() {
  mFactor = mForward ? 0.0f : 1.0f;
  mWaited = 0.0f;
  Sample(mFactor);
}

void WidgetTween::PlayForward() {
  mForward = true;
  mWaited = 0.0f;
  SetEnabled(true);
}

void WidgetTween::PlayReverse() {
  mForward = false;
  mWaited = 0.0f;
  SetEnabled(true);
}

void WidgetTween::Sample(float factor) {
  float t = std::clamp(factor, 0.0f, 1.0f);
  switch (mEase) {
    case Ease::Linear:
      break;
    case Ease::InOut:
      // Slow at both ends: 0.25 becomes 0.0625 * 2.5 = 0.156.
      t = t * t * (3.0f - 2.0f * t);
      break;
    case Ease::Out:
      t = 1.0f - (1.0f - t) * (1.0f - t);
      break;
  }
  Apply(t);
}

void WidgetTween::OnEnable() { mWaited = 0.0f; }

void WidgetTween::OnFrame() {
  float step = mUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  if (mWaited < mDelay) {
    mWaited += step;
    return;
  }
  float change = mDuration > 0.0f ? step / mDuration : 1.0f;
  mFactor = std::clamp(mFactor + (mForward ? change : -change), 0.0f, 1.0f);
  Sample(mFactor);
  if ((mForward && mFactor >= 1.0f) || (!mForward && mFactor <= 0.0f)) {
    // Disabling comes before the events, so a handler that restarts this tween leaves it enabled.
    SetEnabled(false);
    mOnFinished.Invoke(&GetObject());
  }
}

}  // namespace engine
