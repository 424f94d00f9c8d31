/*
 * Forwards a row's touches to a scroll view as the start, movement and end of a drag, looking the
 * view up afresh for each event.
 */
#include "engine/widget/ScrollDrag.h"

#include "engine/object/Object.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/TouchEvent.h"

namespace engine {

void ScrollDrag::Describe(Fields<ScrollDrag>& fields) { fields.Optional("ScrollView", &ScrollDrag::mScrollView); }

ScrollView* ScrollDrag::View() const {
  // A named view wins over the search upwards. An inactive view counts as none, so the callers
  // drop the touch.
  ScrollView* view = mScrollView ? mScrollView.Get() : GetObject().GetComponentInParent<ScrollView>();
  return view && view->GetObject().ActiveInHierarchy() ? view : nullptr;
}

void ScrollDrag::OnPress(const TouchEvent&, bool down) {
  if (ScrollView* view = View(); view && down) view->BeginDrag();
}

void ScrollDrag::OnDrag(const TouchEvent& touch) {
  if (ScrollView* view = View()) view->DragBy(touch.delta);
}

void ScrollDrag::OnDragEnd(const TouchEvent&) {
  if (ScrollView* view = View()) view->EndDrag();
}

}  // namespace engine
