/*
 * Turns finger events into calls on the components of the object each finger pressed. OnInput
 * refreshes the screen size first, since positions convert through it, then feeds the queued
 * fingers and lastly the keys. Down records a finger with its target, Move turns it into a drag
 * past the slop, and Up removes the record before it delivers the release. Handlers run inside
 * Deliver and may call back into this class, so targets are held as Refs and finger records are
 * copied or looked up again around deliveries.
 */
#include "engine/widget/TouchSystem.h"

#include "engine/host/Host.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/WidgetTree.h"

#include <algorithm>

namespace engine {

TouchSystem& TouchSystem::Instance() {
  static TouchSystem touches;
  return touches;
}

void TouchSystem::OnInput() {
  if (Engine::Exists()) UISpace::SetScreenPixels(Engine::Current().GetHost().DrawableSize());
  for (const FingerEvent& event : Input::Instance().FingerEvents()) Feed(event);
  mKeys.Update(*this);
}

void TouchSystem::Feed(const FingerEvent& event) {
  switch (event.kind) {
    case FingerEvent::Kind::Down:
      Down(event);
      break;
    case FingerEvent::Kind::Move:
      Move(event);
      break;
    case FingerEvent::Kind::Up:
      Up(event);
      break;
  }
}

TouchSystem::Finger* TouchSystem::Find(int id) {
  auto found = std::find_if(mFingers.begin(), mFingers.end(), [id](const Finger& f) { return f.id == id; });
  // Points into mFingers, so it holds only until a finger is added or removed.
  return found == mFingers.end() ? nullptr : &*found;
}

Object* TouchSystem::PressedBy(int finger) const {
  for (const Finger& f : mFingers)
    if (f.id == finger) return f.target.Get();
  return nullptr;
}

void TouchSystem::SetDragVisual(int finger, Object* visual) {
  if (Finger* f = Find(finger)) f->visual = visual;
}

TouchEvent TouchSystem::MakeEvent(const Finger& finger, Vec2 pixels, Object* hit) const {
  TouchEvent event;
  event.finger = finger.id;
  event.pixels = pixels;
  event.ui = UISpace::PixelsToUnits(pixels);
  // Measured from the finger's previous position, so callers build the event before they update
  // last.
  event.delta = pixels - finger.last;
  event.hit = hit;
  return event;
}

void TouchSystem::Deliver(Object* object, const TouchEvent& event,
                          const std::function<void(Component&, const TouchEvent&)>& fn) {
  // Checked at each delivery, not once per touch: a button disabled by its own release handler no
  // longer gets the click that would follow.
  if (!object || object->IsMarkedForDestruction() || !object->ActiveInHierarchy()) return;
  if (auto* button = object->GetComponent<Button>(); button && !button->IsEnabled()) return;
  // The components are listed as Refs first, because a handler may add, remove or destroy
  // components while the loop below runs.
  std::vector<Ref<Component>> components;
  for (size_t i = 0; i < object->ComponentCount(); ++i) components.emplace_back(object->ComponentAt(i));
  // Deliveries can nest when a handler feeds or lifts fingers, so the outer event is put back for
  // the handlers still to run.
  const TouchEvent* outer = mCurrent;
  mCurrent = &event;
  for (Ref<Component>& component : components)
    if (component && component->IsActiveAndEnabled()) fn(*component, event);
  mCurrent = outer;
}

void TouchSystem::Down(const FingerEvent& event) {
  // A second press of a finger that is already down is ignored, which keeps the ids in mFingers
  // unique.
  if (Find(event.finger)) return;
  Object* hit = WidgetTree::HitTest(event.position);
  Finger finger;
  finger.id = event.finger;
  finger.target = hit;
  finger.start = finger.last = event.position;
  // Recorded before the press is delivered, so the handler can already use PressedBy and
  // SetDragVisual. A press over empty space is recorded too, with a null target.
  mFingers.push_back(finger);
  TouchEvent touch = MakeEvent(finger, event.position, hit);
  Deliver(hit, touch, [](Component& c, const TouchEvent& e) { c.OnPress(e, true); });
}

void TouchSystem::Move(const FingerEvent& event) {
  Finger* finger = Find(event.finger);
  if (!finger || event.position == finger->last) return;
  Ref<Object> target = finger->target;
  // On a 720-pixel-high screen the 8 units make 12 pixels, measured straight from the press point,
  // not along the finger's path.
  float slop = kDragSlopUnits * UISpace::PixelScale();
  if (!finger->dragging && glm::length(event.position - finger->start) > slop) {
    finger->dragging = true;
    TouchEvent start = MakeEvent(*finger, finger->start, target.Get());
    start.delta = Vec2(0.0f);
    Deliver(target.Get(), start, [](Component& c, const TouchEvent& e) { c.OnDragStart(e); });
    finger = Find(event.finger);  // a handler may have lifted every finger
    if (!finger) return;
    // The first drag carries all the movement since the press, so what is dragged stays under the finger.
    finger->last = finger->start;
  }
  if (finger->dragging) {
    // With that slop, a press at x = 100 that moves to 105 and then to 120 starts its drag at 100,
    // and this first delta is 20, not 15.
    TouchEvent drag = MakeEvent(*finger, event.position, target.Get());
    // Updated before the delivery, because a handler may change mFingers and leave the finger
    // pointer dangling.
    finger->last = event.position;
    Deliver(target.Get(), drag, [](Component& c, const TouchEvent& e) { c.OnDrag(e); });
  } else {
    finger->last = event.position;
  }
}

void TouchSystem::Up(const FingerEvent& event) {
  Finger* found = Find(event.finger);
  if (!found) return;
  // Copied and erased before any handler runs, so a handler that calls ReleaseAll cannot lift this
  // finger twice.
  Finger finger = *found;
  std::erase_if(mFingers, [&](const Finger& f) { return f.id == event.finger; });
  Object* target = finger.target.Get();
  TouchEvent touch = MakeEvent(finger, event.position, target);
  touch.delta = Vec2(0.0f);
  if (finger.dragging) {
    Deliver(target, touch, [](Component& c, const TouchEvent& e) { c.OnDragEnd(e); });
    Deliver(target, touch, [](Component& c, const TouchEvent& e) { c.OnPress(e, false); });
    // Tested after the drag end and press(false) handlers, so it sees any change they made to the
    // tree. The visual is handed over so that it does not count as the surface under the finger.
    Object* surface = WidgetTree::HitTest(event.position, finger.visual.Get());
    TouchEvent drop = MakeEvent(finger, event.position, surface);
    drop.delta = Vec2(0.0f);
    drop.dragged = target;
    // Dropping a thing back onto itself is no drop.
    if (surface && surface != target) Deliver(surface, drop, [](Component& c, const TouchEvent& e) { c.OnDrop(e); });
    return;
  }
  Deliver(target, touch, [](Component& c, const TouchEvent& e) { c.OnPress(e, false); });
  // The release handler may have destroyed the target, which empties the Ref; then no click
  // follows.
  if (!target || !finger.target) return;
  Deliver(target, touch, [](Component& c, const TouchEvent& e) { c.OnClick(e); });
  double now = Time::RealTimeSinceStartup();
  if (finger.target && mLastClicked == target && now - mLastClickTime <= kDoubleClickSeconds) {
    // Forgetting the object makes a third quick click start a new pair: clicks at 0.0, 0.2 and 0.4
    // seconds give one double click, at 0.2.
    mLastClicked.Reset();
    Deliver(target, touch, [](Component& c, const TouchEvent& e) { c.OnDoubleClick(e); });
  } else {
    mLastClicked = target;
    mLastClickTime = now;
  }
}

void TouchSystem::ReleaseAll() {
  // Up erases from mFingers, so the loop needs its own copy; a finger a handler has already lifted
  // is skipped by Up.
  auto fingers = mFingers;
  for (const Finger& finger : fingers) Up({FingerEvent::Kind::Up, finger.id, finger.last});
}

}  // namespace engine
