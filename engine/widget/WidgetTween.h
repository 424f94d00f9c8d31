#pragma once
// Base of the widget animations: runs while enabled, from its start to its end over Duration seconds after Delay,
// then disables itself and runs OnFinished. It counts unscaled time by default, so windows and notices animate while
// the game is paused at time scale 0. Kinds: WidgetTweenPosition, WidgetTweenAlpha, WidgetTweenScale,
// WidgetTweenStretch.

#include "engine/object/Object.h"

namespace engine {

class WidgetTween : public Component {
 public:
  enum class Ease { Linear = 0, InOut = 1, Out = 2 };
  template <class T>
  static void DescribeTween(Fields<T>& fields);

  /// Back to the start: shows the start value and plays from there when enabled.
  void ResetToBeginning();
  /// Plays towards the end (enabling the tween).
  void PlayForward();
  /// Plays back towards the start.
  void PlayReverse();
  /// 0..1: how far along it is.
  float Factor() const { return mFactor; }
  /// Seconds from start to end.
  float Duration() const { return mDuration; }
  void SetDuration(float seconds) { mDuration = seconds; }
  /// Seconds it waits after starting.
  float Delay() const { return mDelay; }
  void SetDelay(float seconds) { mDelay = seconds; }
  /// Whether it counts unscaled time, so it runs while paused.
  bool Unscaled() const { return mUnscaled; }
  void SetUnscaled(bool unscaled) { mUnscaled = unscaled; }
  /// What reaching the end runs.
  EventList& OnFinishedEvents() { return mOnFinished; }
  /// Shows the value at a factor now.
  void Sample(float factor);

  void OnEnable() override;
  void OnFrame() override;

 protected:
  /// Applies the eased factor (0 start, 1 end).
  virtual void Apply(float eased) = 0;

  float mDuration = 0.3f;  // seconds
  float mDelay = 0.0f;     // seconds
  bool mUnscaled = true;
  Ease mEase = Ease::InOut;
  EventList mOnFinished;

 private:
  float mFactor = 0.0f;
  float mWaited = 0.0f;
  bool mForward = true;
};

template <class T>
void WidgetTween::DescribeTween(Fields<T>& fields) {
  fields.Optional("Duration", static_cast<float T::*>(&WidgetTween::mDuration));
  fields.Optional("Delay", static_cast<float T::*>(&WidgetTween::mDelay));
  fields.Optional("Unscaled", static_cast<bool T::*>(&WidgetTween::mUnscaled));
  fields.Optional("Ease", static_cast<Ease T::*>(&WidgetTween::mEase));
  fields.Optional("OnFinished", static_cast<EventList T::*>(&WidgetTween::mOnFinished));
}

/// A tween between two values of one kind. Each kind says how to read its value (Current) and show one (Set).
template <class Self, class V>
class WidgetTweenOf : public WidgetTween {
 public:
  static void DescribeValues(Fields<Self>& fields) {
    DescribeTween(fields);
    fields.Optional("From", static_cast<V Self::*>(&WidgetTweenOf::mFrom));
    fields.Optional("To", static_cast<V Self::*>(&WidgetTweenOf::mTo));
  }
  /// Starts (or restarts) a tween on an object from its current value to `to` over `seconds`.
  static Self* Begin(Object& object, float seconds, V to) {
    auto* tween = object.GetComponent<Self>();
    if (!tween) tween = object.template AddComponent<Self>();
    tween->mFrom = tween->Current();
    tween->mTo = to;
    tween->mDuration = seconds;
    tween->PlayForward();
    tween->ResetToBeginning();
    if (seconds <= 0.0f) tween->Sample(1.0f);
    return tween;
  }
  /// The start value.
  V From() const { return mFrom; }
  void SetFrom(V from) { mFrom = from; }
  /// The end value.
  V To() const { return mTo; }
  void SetTo(V to) { mTo = to; }

 protected:
  void Apply(float eased) override { static_cast<Self*>(this)->Set(mFrom + (mTo - mFrom) * eased); }

  V mFrom{};
  V mTo{};
};

}  // namespace engine
