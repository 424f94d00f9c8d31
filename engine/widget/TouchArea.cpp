/*
 * Works out the touch box in local units and tests points against it after taking them through the
 * inverse of the object's transform, so the box turns and scales with its object.
 */
#include "engine/widget/TouchArea.h"

#include "engine/object/Object.h"
#include "engine/widget/Widget.h"

namespace engine {

void TouchArea::Describe(Fields<TouchArea>& fields) {
  fields.Optional("Size", &TouchArea::mSize);
  fields.Optional("Centre", &TouchArea::mCentre);
  fields.Optional("Depth", &TouchArea::mDepth);
}

Vec4 TouchArea::LocalBox() const {
  // Both sides must be positive for the own size to count: (50, 0) falls back to the widget's
  // rectangle and ignores the centre.
  if (mSize.x > 0.0f && mSize.y > 0.0f)
    return {mCentre.x - mSize.x * 0.5f, mCentre.y - mSize.y * 0.5f, mSize.x, mSize.y};
  if (auto* widget = GetObject().GetComponent<Widget>()) return widget->LocalRect();
  return Vec4(0.0f);
}

bool TouchArea::Contains(Vec2 ui) const {
  Vec4 box = LocalBox();
  if (box.z <= 0.0f || box.w <= 0.0f) return false;
  Vec3 local = GetObject().InverseTransformPoint(Vec3(ui, 0.0f));
  return local.x >= box.x && local.x <= box.x + box.z && local.y >= box.y && local.y <= box.y + box.w;
}

}  // namespace engine
