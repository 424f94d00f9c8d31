/*
 * Turns touch events into a button's look and its click handlers. Presses and changes of the
 * enabled state update two flags, and UpdateLook derives scale, colour and sprite from them
 * afresh, so any change to the flags must be followed by a call to it.
 */
#include "engine/widget/Button.h"

#include "engine/object/Object.h"
#include "engine/widget/TouchArea.h"

namespace engine {

void Button::Describe(Fields<Button>& fields) {
  fields.Optional("OnClick", &Button::mOnClick);
  fields.Optional("IsEnabled", &Button::mIsEnabled);
  fields.Optional("Background", &Button::mBackground);
  fields.Optional("NormalColor", &Button::mNormalColor);
  fields.Optional("PressedColor", &Button::mPressedColor);
  fields.Optional("DisabledColor", &Button::mDisabledColor);
  fields.Optional("NormalSprite", &Button::mNormalSprite);
  fields.Optional("PressedSprite", &Button::mPressedSprite);
  fields.Optional("DisabledSprite", &Button::mDisabledSprite);
  fields.Optional("PressedScale", &Button::mPressedScale);
}

void Button::OnCreate() {
  // The button adds a TouchArea itself when its object has none.
  if (!GetObject().GetComponent<TouchArea>()) GetObject().AddComponent<TouchArea>();
  // Remembers the starting sprite, so the look can return to it after a pressed or disabled sprite
  // was shown.
  if (Sprite* background = Background(); background && mNormalSprite.empty())
    mNormalSprite = background->SpriteNameText();
}

void Button::OnEnable() {
  mPressed = false;
  UpdateLook();
}

void Button::SetIsEnabled(bool enabled) {
  mIsEnabled = enabled;
  // Cleared here because OnPress ignores the finger's release once the button is disabled.
  if (!enabled) mPressed = false;
  UpdateLook();
}

void Button::OnPress(const TouchEvent&, bool down) {
  if (!mIsEnabled) return;
  mPressed = down;
  UpdateLook();
}

void Button::OnClick(const TouchEvent&) {
  if (!mIsEnabled) return;
  mOnClick.Invoke(&GetObject());
}

Sprite* Button::Background() const {
  if (mBackground) return mBackground.Get();
  return GetObject().GetComponent<Sprite>();
}

void Button::UpdateLook() {
  Object& object = GetObject();
  // The rest scale is taken once, before any shrinking. Read again while pressed, 0.96 would
  // become the new rest and the next press would give 0.9216.
  if (!mHaveRest) {
    mRestScale = object.LocalScale();
    mHaveRest = true;
  }
  object.SetLocalScale(mPressed ? mRestScale * mPressedScale : mRestScale);
  Sprite* background = Background();
  if (!background) return;
  const Color& color = !mIsEnabled ? mDisabledColor : mPressed ? mPressedColor : mNormalColor;
  background->SetColor(color);
  // A state without its own sprite falls back to the normal one, and an empty name leaves the
  // background's sprite alone.
  const std::string& name = !mIsEnabled && !mDisabledSprite.empty() ? mDisabledSprite
                            : mPressed && !mPressedSprite.empty()   ? mPressedSprite
                                                                    : mNormalSprite;
  if (!name.empty() && name != background->SpriteNameText()) background->SetSpriteName(name);
}

}  // namespace engine
