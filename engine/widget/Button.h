#pragma once
// A tappable control. A tap runs OnClick (its handlers may take the button's object). A disabled button still
// catches fingers, so nothing behind it is touched, but it gets no events and shows its disabled look. While a
// finger holds it, it shows its pressed look. Looks are colours and, optionally, other sprites for the background.

#include "engine/object/ComponentType.h"
#include "engine/widget/Sprite.h"

namespace engine {

class Button : public Component {
 public:
  static void Describe(Fields<Button>& fields);

  /// Whether taps do anything; a disabled button shows its disabled look.
  bool IsEnabled() const { return mIsEnabled; }
  /// Enables or disables taps, and shows the matching look.
  void SetIsEnabled(bool enabled);
  /// Whether a finger holds it now.
  bool IsPressed() const { return mPressed; }
  /// What a tap runs; code may add functions to it.
  EventList& OnClickEvents() { return mOnClick; }

  void OnCreate() override;
  void OnEnable() override;
  void OnPress(const TouchEvent& touch, bool down) override;
  void OnClick(const TouchEvent& touch) override;
  /// Shows the look for the current state.
  void UpdateLook();

 private:
  Sprite* Background() const;

  EventList mOnClick;
  bool mIsEnabled = true;
  bool mPressed = false;
  Ref<Sprite> mBackground;  // defaults to the sprite on the button's object
  Color mNormalColor;
  Color mPressedColor{0.82f, 0.82f, 0.82f, 1.0f};
  Color mDisabledColor{0.55f, 0.55f, 0.55f, 0.75f};
  std::string mNormalSprite, mPressedSprite, mDisabledSprite;  // "" keeps the background's own
  float mPressedScale = 0.96f;                                 // a pressed button sinks a little
  Vec3 mRestScale{1.0f};
  bool mHaveRest = false;
};

}  // namespace engine
