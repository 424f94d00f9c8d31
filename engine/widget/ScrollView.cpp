/*
 * Moves a content object behind a clipping panel, first with the finger and then in a decaying
 * glide. A drag runs through BeginDrag, DragBy and EndDrag; its movement goes to MoveContent,
 * which shifts the content and lets RestrictWithinBounds pull it back and refresh the scroll bar.
 * OnFrame repeats that step with the speed the drag left behind. Bounds are measured again from
 * the content's widgets each time, so a refilled list needs no notice.
 */
#include "engine/widget/ScrollView.h"

#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "engine/widget/Panel.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/TouchEvent.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kGlideFriction = 4.0f;    // per second: how fast a flick dies down
constexpr float kGlideStopSpeed = 10.0f;  // units per second below which the list stands still
constexpr float kSpeedSmoothing = 0.5f;   // share of each drag step in the speed estimate
}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Optional("Content", &ScrollView::mContent);
  fields.Optional("Horizontal", &ScrollView::mHorizontal);
  fields.Optional("Vertical", &ScrollView::mVertical);
  fields.Optional("ScrollBar", &ScrollView::mScrollBar);
}

void ScrollView::OnCreate() {
  // A panel already on the object keeps its own settings, including whether it clips.
  if (!GetObject().GetComponent<Panel>()) {
    Panel* panel = GetObject().AddComponent<Panel>();
    panel->SetClips(true);
  }
}

Object* ScrollView::Content() const {
  if (mContent) return mContent.Get();
  return GetObject().Child(0);
}

Vec4 ScrollView::ContentBounds() const {
  Object* content = Content();
  if (!content) return Vec4(0.0f);
  // The box starts inside out, so that the first corner replaces both limits. If no widget is
  // found, low stays above high and the result is all zero, which callers read as an empty list.
  Vec2 low(1e30f), high(-1e30f);
  for (auto& item : WidgetTree::Collect(content)) {
    if (!item.widget) continue;
    Vec4 rect = item.widget->WorldRect();
    for (Vec2 corner : {Vec2(rect.x, rect.y), Vec2(rect.x + rect.z, rect.y + rect.w)}) {
      // The view's local space is also that of the panel's ClipSize and ClipOffset, so the two can
      // be compared directly.
      Vec3 local = GetObject().InverseTransformPoint(Vec3(corner, 0.0f));
      low = glm::min(low, Vec2(local));
      high = glm::max(high, Vec2(local));
    }
  }
  if (low.x > high.x) return Vec4(0.0f);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void ScrollView::OnPress(const TouchEvent&, bool down) {
  if (down) BeginDrag();
}

void ScrollView::OnDrag(const TouchEvent& touch) { DragBy(touch.delta); }

void ScrollView::OnDragEnd(const TouchEvent&) { EndDrag(); }

void ScrollView::BeginDrag() {
  mGliding = false;
  mVelocity = Vec2(0.0f);
}

void ScrollView::DragBy(Vec2 pixels) {
  // The y sign flips because units run upwards: at a pixel scale of 2, a delta of (0, -30) becomes
  // 15 units up.
  Vec2 units = Vec2(pixels.x, -pixels.y) / UISpace::PixelScale();
  if (!mHorizontal) units.x = 0;
  if (!mVertical) units.y = 0;
  mGliding = false;
  // The speed is a running blend, so one uneven step does not decide the flick. From rest, a
  // steady 600 units per second reads as 300, 450, then 525.
  mVelocity = Lerp(mVelocity.x, units.x / Time::kStep, kSpeedSmoothing) * Vec2(1, 0) +
              Lerp(mVelocity.y, units.y / Time::kStep, kSpeedSmoothing) * Vec2(0, 1);
  MoveContent(units);
}

void ScrollView::EndDrag() { mGliding = glm::length(mVelocity) > kGlideStopSpeed; }

void ScrollView::OnFrame() {
  if (!mGliding) return;
  // Unscaled: lists scroll in paused windows too.
  float step = Time::UnscaledDeltaTime();
  // Exponential decay slows the list equally at any frame rate: after a quarter of a second about
  // 37% of the speed is left.
  mVelocity *= std::exp(-kGlideFriction * step);
  // The speed is tested first, so a list that is slow enough stops without another move.
  if (glm::length(mVelocity) < kGlideStopSpeed || !MoveContent(mVelocity * step)) {
    mGliding = false;
    mVelocity = Vec2(0.0f);
  }
}

bool ScrollView::MoveContent(Vec2 units) {
  Object* content = Content();
  if (!content) return false;
  Vec3 wanted = content->LocalPosition() + Vec3(units, 0.0f);
  content->SetLocalPosition(wanted);
  RestrictWithinBounds();
  // Any pull-back leaves the content away from the wanted place, which tells OnFrame to end the
  // glide. The small tolerance absorbs float rounding.
  return glm::length(Vec2(content->LocalPosition() - wanted)) < 1e-3f;
}

void ScrollView::RestrictWithinBounds() {
  Object* content = Content();
  auto* panel = GetObject().GetComponent<Panel>();
  if (!content || !panel) return;
  Vec4 bounds = ContentBounds();
  if (bounds.z <= 0.0f && bounds.w <= 0.0f) return;  // an empty list has nothing to keep in the frame
  Vec2 size = panel->ClipSize();
  Vec2 frameLow = panel->ClipOffset() - size * 0.5f, frameHigh = panel->ClipOffset() + size * 0.5f;
  Vec2 shift(0.0f);
  // Vertical lists keep their top at the frame's top when short; horizontal ones their left at the left.
  if (bounds.w <= size.y) {
    shift.y = frameHigh.y - (bounds.y + bounds.w);
  } else {
    // Content taller than the frame can leave a gap at only one end, so at most one of these
    // applies. With a frame from -100 to 100 and content from -250 to 50, the top gap moves it up
    // by 50.
    if (bounds.y + bounds.w < frameHigh.y) shift.y = frameHigh.y - (bounds.y + bounds.w);
    if (bounds.y > frameLow.y) shift.y = frameLow.y - bounds.y;
  }
  if (bounds.z <= size.x) {
    shift.x = frameLow.x - bounds.x;
  } else {
    if (bounds.x > frameLow.x) shift.x = frameLow.x - bounds.x;
    if (bounds.x + bounds.z < frameHigh.x) shift.x = frameHigh.x - (bounds.x + bounds.z);
  }
  // Locked axes are cleared last, so the alignment above never moves the content sideways in a
  // purely vertical list.
  if (!mHorizontal) shift.x = 0;
  if (!mVertical) shift.y = 0;
  if (shift != Vec2(0.0f)) content->SetLocalPosition(content->LocalPosition() + Vec3(shift, 0.0f));
  ShowScrollBar();
}

void ScrollView::ResetPosition() {
  Object* content = Content();
  auto* panel = GetObject().GetComponent<Panel>();
  if (!content || !panel) return;
  Vec4 bounds = ContentBounds();
  if (bounds.z <= 0.0f && bounds.w <= 0.0f) return;
  Vec2 size = panel->ClipSize();
  Vec2 frameTopLeft = panel->ClipOffset() + Vec2(-size.x, size.y) * 0.5f;
  Vec3 at = content->LocalPosition();
  // The bounds already include the present position, so adding the gap between the two edges lands
  // exactly on the start, however far the list had scrolled.
  if (mVertical) at.y += frameTopLeft.y - (bounds.y + bounds.w);
  if (mHorizontal) at.x += frameTopLeft.x - bounds.x;
  content->SetLocalPosition(at);
  ShowScrollBar();
}

void ScrollView::ShowScrollBar() {
  auto* panel = GetObject().GetComponent<Panel>();
  if (!mScrollBar || !panel) return;
  Vec4 bounds = ContentBounds();
  Vec2 size = panel->ClipSize();
  float frameTop = panel->ClipOffset().y + size.y * 0.5f;
  float travel = bounds.w - size.y;
  float scrolled = frameTop - (bounds.y + bounds.w);  // 0 at the top, negative as the list moves up
  // Content 500 high in a frame of 200 has 300 units of travel; moved up by 150 it shows 0.5. A
  // list that fits shows 0, which also avoids dividing by zero.
  mScrollBar->SetValue(travel > 0 ? std::clamp(-scrolled / travel, 0.0f, 1.0f) : 0.0f);
}

}  // namespace engine
