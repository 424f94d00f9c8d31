#pragma once
// A bar showing a value from 0 to 1: its foreground sprite either fills from the left (a filled sprite) or grows in
// width from its left end (a sliced one), so a bar at 0 is 0 units wide. An optional thumb sits at the value: along
// the foreground, or along a Track widget (a scroll bar's thumb runs down its track from the top when Vertical).

#include "engine/object/Object.h"
#include "engine/widget/Sprite.h"

namespace engine {

class ProgressBar : public Component {
 public:
  static void Describe(Fields<ProgressBar>& fields) { DescribeBar(fields); }
  template <class T>
  static void DescribeBar(Fields<T>& fields);

  /// The value shown, 0..1.
  float Value() const { return mValue; }
  /// Clamps to 0..1, moves the foreground and runs OnChange when the value changed.
  void SetValue(float value);
  /// What a change of value runs.
  EventList& OnChangeEvents() { return mOnChange; }
  /// The sprite that shows the value; its width now becomes the full width unless one was set.
  void SetForeground(Sprite* sprite);
  /// Width of the bar at 1, in units.
  int FullWidth() const { return mFullWidth; }

  void OnCreate() override;
  void OnEnable() override { Show(); }

 protected:
  void Show();

  float mValue = 1.0f;
  Ref<Sprite> mForeground;
  Ref<Object> mThumb;
  Ref<Widget> mTrack;
  bool mVertical = false;
  int mFullWidth = 0;  // 0: the foreground's width when made
  EventList mOnChange;
};

template <class T>
void ProgressBar::DescribeBar(Fields<T>& fields) {
  fields.Optional("Value", static_cast<float T::*>(&ProgressBar::mValue));
  fields.Optional("Foreground", static_cast<Ref<Sprite> T::*>(&ProgressBar::mForeground));
  fields.Optional("Thumb", static_cast<Ref<Object> T::*>(&ProgressBar::mThumb));
  fields.Optional("Track", static_cast<Ref<Widget> T::*>(&ProgressBar::mTrack));
  fields.Optional("Vertical", static_cast<bool T::*>(&ProgressBar::mVertical));
  fields.Optional("FullWidth", static_cast<int T::*>(&ProgressBar::mFullWidth));
  fields.Optional("OnChange", static_cast<EventList T::*>(&ProgressBar::mOnChange));
}

}  // namespace engine
