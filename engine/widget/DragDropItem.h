#pragma once
// Something the player picks up and drops elsewhere: an item cell. Game classes derive from it and override the
// steps. When a drag starts and OnDragDropStart agrees, a copy of the object becomes the visual that follows the
// finger, above every window; then OnDragDropStartDragging runs (the cell may blank itself now: the copy was made
// before). On release OnDragDropRelease gets the surface under the finger, the topmost touchable object other than
// the visual, or null over empty space; the visual goes away. The original object still gets its press(false).

#include "engine/object/Object.h"

namespace engine {

class DragDropItem : public Component {
 public:
  static void Describe(Fields<DragDropItem>& fields) { DescribeItem(fields); }
  template <class T>
  static void DescribeItem(Fields<T>& fields);

  /// The copy following the finger while dragging; null otherwise.
  Object* Visual() const { return mVisual.Get(); }
  /// Whether a drag of it is under way.
  bool IsDragging() const { return mVisual.Get() != nullptr; }

  void OnDragStart(const TouchEvent& touch) override;
  void OnDrag(const TouchEvent& touch) override;
  void OnDragEnd(const TouchEvent& touch) override;
  void OnDisable() override;

 protected:
  /// Whether this drag may start; false vetoes it.
  virtual bool OnDragDropStart() { return true; }
  /// The visual exists and follows the finger.
  virtual void OnDragDropStartDragging() {}
  /// The finger lifted over `surface` (null over nothing).
  virtual void OnDragDropRelease(Object* /*surface*/) {}

 private:
  void DropVisual();

  bool mCloneOnDrag = true;  // false: the object itself follows the finger
  int mDepth = 100;          // panel depth of the layer that carries the visual, above every window
  Ref<Object> mVisual;
  Ref<Object> mLayer;
  Ref<Object> mHomeParent;  // without a copy: where the object goes back to
  Vec3 mHomePosition{0.0f};
};

template <class T>
void DragDropItem::DescribeItem(Fields<T>& fields) {
  fields.Optional("CloneOnDrag", static_cast<bool T::*>(&DragDropItem::mCloneOnDrag));
  fields.Optional("DragDepth", static_cast<int T::*>(&DragDropItem::mDepth));
}

}  // namespace engine
