#include "engine/widget/ProgressBar.h"

#include "engine/object/Object.h"
#include "engine/widget/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ProgressBar::OnCreate() {
  if (mFullWidth == 0 && mForeground) mFullWidth = mForeground->Width();
  Show();
}

void ProgressBar::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == mValue) return;
  mValue = value;
  Show();
  mOnChange.Invoke(&GetObject());
}

void ProgressBar::Show() {
  if (!mForeground) return;
  Sprite& bar = *mForeground;
  if (bar.GetKind() == Sprite::Kind::Filled) {
    bar.SetFillAmount(mValue);
  } else {
    bar.SetWidth(static_cast<int>(std::lround(mFullWidth * mValue)));
  }
  if (mThumb) {
    Vec4 rect = bar.LocalRect();
    Vec3 at = bar.GetObject().TransformPoint(Vec3(rect.x + mFullWidth * mValue, rect.y + rect.w * 0.5f, 0.0f));
    Object* parent = mThumb->Parent();
    Vec3 local = parent ? parent->InverseTransformPoint(at) : at;
    mThumb->SetLocalPosition({local.x, mThumb->LocalPosition().y, mThumb->LocalPosition().z});
  }
}

}  // namespace engine
