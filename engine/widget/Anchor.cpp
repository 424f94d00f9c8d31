/*
 * Works out where an object belongs inside a container rectangle and moves it there. Apply does
 * all the placing: it runs when the component is enabled and again from a resize listener that
 * lives until the component is disabled. The two stretch modes also resize the widget, while the
 * other sides only move the object. SetSide and SetOffset store their values without placing
 * anything, so call Apply after them.
 */
#include "engine/widget/Anchor.h"

#include "engine/object/Object.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/Widget.h"

#include <cmath>

namespace engine {

void Anchor::Describe(Fields<Anchor>& fields) {
  fields.Optional("Side", &Anchor::mSide);
  fields.Optional("Offset", &Anchor::mOffset);
  fields.Optional("Margins", &Anchor::mMargins);
  fields.Optional("Container", &Anchor::mContainer);
}

void Anchor::OnEnable() {
  Apply();
  // The listener holds a Ref and tests it, so a call that comes after the anchor is gone does
  // nothing.
  Ref<Anchor> self(this);
  mListener = UISpace::AddResizeListener([self] {
    if (self) self->Apply();
  });
}

void Anchor::OnDisable() {
  UISpace::RemoveResizeListener(mListener);
  mListener = 0;
}

Vec4 Anchor::ContainerRect() const {
  // A container without a Widget falls through to the screen rectangle.
  if (mContainer) {
    if (auto* widget = mContainer->GetComponent<Widget>()) return widget->WorldRect();
  }
  float w = UISpace::WidthUnits(), h = UISpace::HeightUnits();
  // UI space has its origin at the screen's centre, hence the negative half sizes.
  return {-w * 0.5f, -h * 0.5f, w, h};
}

void Anchor::Apply() {
  if (mSide == Side::None) return;
  Object& object = GetObject();
  Vec4 box = ContainerRect();
  auto* widget = object.GetComponent<Widget>();
  if (mSide == Side::Stretch) {
    if (!widget) return;
    int width = static_cast<int>(std::lround(box.z - mMargins.x - mMargins.z));
    int height = static_cast<int>(std::lround(box.w - mMargins.y - mMargins.w));
    widget->SetSize(width, height);
    Vec2 pivot = widget->Pivot();
    // The position is that of the pivot: a box from -640, 1280 wide, with side margins of 20 gives
    // width 1240 and, for pivot 0.5, x = -640 + 20 + 620 = 0.
    Vec3 at{box.x + mMargins.x + pivot.x * width, box.y + mMargins.y + pivot.y * height, object.Position().z};
    object.SetPosition(at);
    return;
  }
  if (mSide == Side::TopStretch) {
    if (!widget) return;
    int width = static_cast<int>(std::lround(box.z - mMargins.x - mMargins.z));
    widget->SetWidth(width);
    Vec2 pivot = widget->Pivot();
    // Only the y of the offset counts here, and only the side margins. For a top at 350, height 80
    // and pivot 0.5, y is 350 - 40 = 310.
    float top = box.y + box.w - mOffset.y;
    object.SetPosition(
        {box.x + mMargins.x + pivot.x * width, top - (1.0f - pivot.y) * widget->Height(), object.Position().z});
    return;
  }
  // Where in the container (0..1 each way) and where on the widget the two meet.
  Vec2 spot{0.5f, 0.5f};
  switch (mSide) {
    case Side::Left:
      spot = {0, 0.5f};
      break;
    case Side::Right:
      spot = {1, 0.5f};
      break;
    case Side::Top:
      spot = {0.5f, 1};
      break;
    case Side::Bottom:
      spot = {0.5f, 0};
      break;
    case Side::TopLeft:
      spot = {0, 1};
      break;
    case Side::TopRight:
      spot = {1, 1};
      break;
    case Side::BottomLeft:
      spot = {0, 0};
      break;
    case Side::BottomRight:
      spot = {1, 0};
      break;
    default:
      break;
  }
  Vec2 target{box.x + spot.x * box.z, box.y + spot.y * box.w};
  // Offsets point away from the held side: Right with offset 10 and an edge at 640 gives 630. On a
  // centred axis a positive offset moves right or up.
  Vec2 inward{spot.x < 0.5f ? 1.0f : spot.x > 0.5f ? -1.0f : 1.0f, spot.y < 0.5f ? 1.0f : spot.y > 0.5f ? -1.0f : 1.0f};
  target += inward * mOffset;
  Vec3 position = object.Position();
  if (widget) {
    // Bring the widget's matching edge, not its pivot, to the spot.
    Vec4 rect = widget->WorldRect();
    Vec2 edge{rect.x + spot.x * rect.z, rect.y + spot.y * rect.w};
    position += Vec3(target - edge, 0.0f);
  } else {
    position = Vec3(target, position.z);
  }
  object.SetPosition(position);
}

}  // namespace engine
