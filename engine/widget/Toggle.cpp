/*
 * Keeps an on/off value and shows one of two marks to match. Taps and code both end in SetValue,
 * which turns off the rest of the group, stores the value, updates the marks and then runs the
 * change events.
 */
#include "engine/widget/Toggle.h"

#include "engine/object/World.h"
#include "engine/widget/Button.h"
#include "engine/widget/TouchArea.h"

namespace engine {

void Toggle::Describe(Fields<Toggle>& fields) {
  fields.Optional("Value", &Toggle::mValue);
  fields.Optional("Group", &Toggle::mGroup);
  fields.Optional("Checkmark", &Toggle::mCheckmark);
  fields.Optional("OffMark", &Toggle::mOffMark);
  fields.Optional("OnChange", &Toggle::mOnChange);
}

void Toggle::OnCreate() {
  if (!GetObject().GetComponent<TouchArea>()) GetObject().AddComponent<TouchArea>();
}

void Toggle::OnEnable() { Show(); }

void Toggle::SetValue(bool on) {
  // The others go off first, so their change events run while this toggle still holds its old
  // value. The nested calls pass false and therefore skip this loop.
  if (on && mGroup != 0) {
    for (Toggle* other : World::Current().FindComponents<Toggle>())
      if (other != this && other->mGroup == mGroup && other->mValue) other->SetValue(false);
  }
  if (mValue == on) {
    // An unchanged value still refreshes the marks but raises no event.
    Show();
    return;
  }
  mValue = on;
  Show();
  mOnChange.Invoke(&GetObject());
}

void Toggle::OnClick(const TouchEvent&) {
  if (auto* button = GetObject().GetComponent<Button>(); button && !button->IsEnabled()) return;
  if (mGroup != 0 && mValue) return;  // a tab stays on until another is chosen
  SetValue(!mValue);
}

void Toggle::Show() {
  if (mCheckmark) mCheckmark->SetActive(mValue);
  if (mOffMark) mOffMark->SetActive(!mValue);
}

}  // namespace engine
