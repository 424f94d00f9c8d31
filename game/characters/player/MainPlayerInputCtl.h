#pragma once
// The HUD's input state on the player: the stick's axes and the held buttons, which the player's own step turns
// into movement, collecting and firing.
// PENDING(player): the per-frame step; here the HUD's writes are only stored.

#include "game/core/SingletonVireo.h"

class MainPlayerInputCtl : public SingletonVireo<MainPlayerInputCtl> {
 public:
  bool Jump() const { return mJump; }
  void SetJump(bool jump) { mJump = jump; }
  bool Crouch() const { return mCrouch; }
  void SetCrouch(bool crouch) { mCrouch = crouch; }
  bool IsJoyStickPress() const { return mIsJoyStickPress; }
  void SetIsJoyStickPress(bool pressed) { mIsJoyStickPress = pressed; }
  /// Stick axes: the knob's offset over the stick's radius, right and up positive.
  float HorizonRaw() const { return mHorizonRaw; }
  void SetHorizonRaw(float value) { mHorizonRaw = value; }
  float VerticalRaw() const { return mVerticalRaw; }
  void SetVerticalRaw(float value) { mVerticalRaw = value; }
  bool IsPressFire() const { return mIsPressFire; }
  void SetIsPressFire(bool pressed) { mIsPressFire = pressed; }
  bool IsPressCollectBtn() const { return mIsPressCollectBtn; }
  void SetIsPressCollectBtn(bool pressed) { mIsPressCollectBtn = pressed; }

  /// Fire button pressed or released.
  // PENDING(player): passing the press to the player controller at once.
  void OnPressFire(bool isPress) { mIsPressFire = isPress; }
  /// Collect button pressed or released; the collect itself starts in the player's step.
  void OnPressCollectBtn(bool isPress) { mIsPressCollectBtn = isPress; }

 private:
  bool mJump = false;
  bool mCrouch = false;
  bool mIsJoyStickPress = false;
  float mHorizonRaw = 0.0f;
  float mVerticalRaw = 0.0f;
  bool mIsPressFire = false;
  bool mIsPressCollectBtn = false;
};
