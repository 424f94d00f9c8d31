#include "engine/widget/ScrollDrag.h"

#include "engine/object/Object.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/TouchEvent.h"

namespace engine {

void ScrollDrag::Describe(Fields<ScrollDrag>& fields) { fields.Optional("ScrollView", &ScrollDrag::mScrollView); }

void ScrollDrag::OnDrag(const TouchEvent& touch) {
  ScrollView* view = mScrollView ? mScrollView.Get() : GetObject().GetComponentInParent<ScrollView>();
  if (view && view->GetObject().ActiveInHierarchy()) view->DragBy(touch.delta);
}

}  // namespace engine
