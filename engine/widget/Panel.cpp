/*
 * Lists a panel's fields for loading and turns its clip settings into a rectangle in UI units.
 */
#include "engine/widget/Panel.h"

#include "engine/object/Object.h"

namespace engine {

void Panel::Describe(Fields<Panel>& fields) {
  fields.Optional("Depth", &Panel::mDepth);
  fields.Optional("Alpha", &Panel::mAlpha);
  fields.Optional("Clip", &Panel::mClip);
  fields.Optional("ClipSize", &Panel::mClipSize);
  fields.Optional("ClipOffset", &Panel::mClipOffset);
}

Vec4 Panel::WorldClipRect() const {
  Vec3 centre = GetObject().TransformPoint(Vec3(mClipOffset, 0.0f));
  // Only scale and position carry over: at scale 2 a clip 100 units wide becomes 200, and the
  // rectangle stays upright under rotation.
  Vec3 scale = GetObject().LossyScale();
  Vec2 size = mClipSize * Vec2(scale.x, scale.y);
  return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace engine
