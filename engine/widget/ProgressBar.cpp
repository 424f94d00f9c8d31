/*
 * Keeps a foreground sprite and an optional thumb in step with one value. SetValue clamps, redraws
 * through Show and then runs the change events. Creation, enabling and a new foreground call Show
 * alone, so they run no events.
 */
#include "engine/widget/ProgressBar.h"

#include "engine/object/Object.h"
#include "engine/widget/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ProgressBar::OnCreate() {
  // Taken before Show narrows the sprite; afterwards its width would already be scaled by the
  // value.
  if (mFullWidth == 0 && mForeground) mFullWidth = mForeground->Width();
  Show();
}

void ProgressBar::SetForeground(Sprite* sprite) {
  mForeground = sprite;
  if (mFullWidth == 0 && sprite) mFullWidth = sprite->Width();
  Show();
}

void ProgressBar::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // An event handler that sets the same value again stops here, so it cannot recurse.
  if (value == mValue) return;
  mValue = value;
  Show();
  mOnChange.Invoke(&GetObject());
}

void ProgressBar::Show() {
  if (mForeground) {
    Sprite& bar = *mForeground;
    if (bar.GetKind() == Sprite::Kind::Filled) {
      bar.SetFillAmount(mValue);
    } else {
      bar.SetWidth(static_cast<int>(std::lround(mFullWidth * mValue)));
    }
  }
  if (!mThumb) return;
  Vec3 at;
  if (mTrack) {
    Vec4 rect = mTrack->LocalRect();
    Vec2 thumbSize(0.0f);
    if (auto* thumb = mThumb->GetComponent<Widget>()) thumbSize = Vec2(thumb->Width(), thumb->Height());
    // The thumb stays wholly on the track: with a track 100 high and a thumb 20 high, its centre
    // runs from 10 to 90 units below the top.
    Vec2 local =
        mVertical ? Vec2(rect.x + rect.z * 0.5f, rect.y + rect.w - thumbSize.y * 0.5f - (rect.w - thumbSize.y) * mValue)
                  : Vec2(rect.x + thumbSize.x * 0.5f + (rect.z - thumbSize.x) * mValue, rect.y + rect.w * 0.5f);
    at = mTrack->GetObject().TransformPoint(Vec3(local, 0.0f));
  } else if (mForeground) {
    Vec4 rect = mForeground->LocalRect();
    at = mForeground->GetObject().TransformPoint(Vec3(rect.x + mFullWidth * mValue, rect.y + rect.w * 0.5f, 0.0f));
  } else {
    return;
  }
  Object* parent = mThumb->Parent();
  Vec3 local = parent ? parent->InverseTransformPoint(at) : at;
  mThumb->SetLocalPosition({local.x, local.y, mThumb->LocalPosition().z});
}

}  // namespace engine
