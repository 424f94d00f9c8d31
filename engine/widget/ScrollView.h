#pragma once
// A clipped list that a finger drags. It sits on a clipping panel; its content is a child object (by default the
// first) whose widgets are bounded, and dragging moves the content along the allowed axis without leaving the
// frame; a flick carries on and slows down after the finger lifts. Rows pass their drags on through ScrollDrag, so a
// drag may start on any row. Refilling the list keeps the position; ResetPosition goes back to the start (the top,
// or the left).

#include "engine/object/Object.h"
#include "engine/widget/ProgressBar.h"

namespace engine {

class ScrollView : public Component {
 public:
  static void Describe(Fields<ScrollView>& fields);

  /// A finger took hold of the list: it stops gliding.
  void BeginDrag();
  /// Moves the content by a finger's movement in pixels.
  void DragBy(Vec2 pixels);
  /// The finger let go: the list glides on at the finger's last speed.
  void EndDrag();
  /// Back to the start.
  void ResetPosition();
  /// Pulls the content back inside the frame (after the list shrank).
  void RestrictWithinBounds();
  /// Bounds of the content's widgets in the panel's units: x, y of the bottom left, width, height.
  Vec4 ContentBounds() const;
  /// The object that moves: Content when set, else the first child.
  Object* Content() const;

  void OnCreate() override;
  void OnFrame() override;
  void OnPress(const TouchEvent& touch, bool down) override;
  void OnDrag(const TouchEvent& touch) override;
  void OnDragEnd(const TouchEvent& touch) override;

 private:
  void ShowScrollBar();
  /// Moves the content by units and keeps it in the frame; false when the frame stopped it.
  bool MoveContent(Vec2 units);

  Ref<Object> mContent;
  bool mHorizontal = false;
  bool mVertical = true;
  Ref<ProgressBar> mScrollBar;  // shows how far the list has scrolled
  Vec2 mVelocity{0.0f};         // units per second, while dragging and gliding
  bool mGliding = false;
};

}  // namespace engine
