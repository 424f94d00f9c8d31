#pragma once
// Turns fingers into widget events, in step 1 of each frame. Each new finger goes to the topmost touch area under
// it (panels by depth, then widgets by depth), which keeps that finger until it lifts, wherever the finger goes and
// wherever the widget is moved meanwhile (re-parented into another panel included). Events arrive through the
// Component touch moments of every component on that object: press(true), drag start once the finger has moved
// beyond a small slop, drags with their deltas, and on release drag end, press(false) and a drop on the surface under
// the finger; a release with no movement is a click, and a second click soon after on the same object also a double
// click. A disabled button takes the finger but gets nothing. Desktop keys join as fingers through KeyFingers.
// Nothing here reads the game clock, so it all works at time scale 0.

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/widget/KeyFingers.h"
#include "engine/widget/TouchEvent.h"

#include <functional>
#include <vector>

namespace engine {

class TouchSystem : public System {
 public:
  static constexpr float kDragSlopUnits = 8.0f;        // movement that turns a press into a drag
  static constexpr double kDoubleClickSeconds = 0.35;  // between the two clicks of a double click

  /// The touch system of this process; the game adds it to its engine.
  static TouchSystem& Instance();

  void OnInput() override;
  /// Handles one finger event now (the host's or a key's).
  void Feed(const FingerEvent& event);
  /// The event being delivered (current finger id, position, hit); null outside delivery.
  const TouchEvent* CurrentTouch() const { return mCurrent; }
  /// The object a finger pressed, while it is down.
  Object* PressedBy(int finger) const;
  /// Lets a drag's visual follow the finger without being the drop surface.
  void SetDragVisual(int finger, Object* visual);
  /// Lifts every finger (focus lost, a scene change).
  void ReleaseAll();
  /// The desktop key map.
  KeyFingers& Keys() { return mKeys; }

 private:
  struct Finger {
    int id = 0;
    Ref<Object> target;
    Vec2 start{0.0f}, last{0.0f};
    bool dragging = false;
    Ref<Object> visual;
  };
  Finger* Find(int id);
  void Down(const FingerEvent& event);
  void Move(const FingerEvent& event);
  void Up(const FingerEvent& event);
  TouchEvent MakeEvent(const Finger& finger, Vec2 pixels, Object* hit) const;
  /// Calls fn on every enabled component of the object, unless it is a disabled button.
  void Deliver(Object* object, const TouchEvent& event, const std::function<void(Component&, const TouchEvent&)>& fn);

  std::vector<Finger> mFingers;
  const TouchEvent* mCurrent = nullptr;
  Ref<Object> mLastClicked;
  double mLastClickTime = -1.0;
  KeyFingers mKeys;
};

}  // namespace engine
