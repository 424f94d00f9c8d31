#pragma once
// Put on a row of a scroll view: a drag that starts on the row scrolls the list (the nearest scroll view above it,
// unless one is named), and a tap still reaches the row.

#include "engine/object/Object.h"
#include "engine/widget/ScrollView.h"

namespace engine {

class ScrollDrag : public Component {
 public:
  static void Describe(Fields<ScrollDrag>& fields);
  void OnPress(const TouchEvent& touch, bool down) override;
  void OnDrag(const TouchEvent& touch) override;
  void OnDragEnd(const TouchEvent& touch) override;

 private:
  ScrollView* View() const;
  Ref<ScrollView> mScrollView;
};

}  // namespace engine
