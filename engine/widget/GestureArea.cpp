/*
 * Keeps a list of pressed fingers with their last positions and turns moves into drag or pinch
 * callbacks. A press only records the finger; the drag starts with its first move while it is
 * alone. Once a pinch is down to one finger, that finger's next move starts a new drag.
 */
#include "engine/widget/GestureArea.h"

#include "engine/object/Object.h"
#include "engine/widget/TouchArea.h"
#include "engine/widget/TouchEvent.h"

#include <algorithm>

namespace engine {

void GestureArea::OnCreate() {
  if (!GetObject().GetComponent<TouchArea>()) GetObject().AddComponent<TouchArea>();
}

float GestureArea::Spread() const {
  return mFingers.size() >= 2 ? glm::length(mFingers[0].second - mFingers[1].second) : 0.0f;
}

void GestureArea::OnPress(const TouchEvent& touch, bool down) {
  auto found = std::find_if(mFingers.begin(), mFingers.end(), [&](auto& f) { return f.first == touch.finger; });
  if (down) {
    if (found == mFingers.end()) mFingers.emplace_back(touch.finger, touch.pixels);
    if (mFingers.size() == 2 && mDragging >= 0) {  // a second finger turns the drag into a pinch
      int ended = mDragging;
      mDragging = -1;
      if (onDragEnded) onDragEnded(ended);
    }
    return;
  }
  if (found != mFingers.end()) mFingers.erase(found);
  if (touch.finger == mDragging) {
    mDragging = -1;
    if (onDragEnded) onDragEnded(touch.finger);
  }
}

void GestureArea::OnDrag(const TouchEvent& touch) {
  auto found = std::find_if(mFingers.begin(), mFingers.end(), [&](auto& f) { return f.first == touch.finger; });
  if (found == mFingers.end()) return;
  if (mFingers.size() >= 2) {
    // Only the moving finger's position changes between the two measurements. If the first two
    // fingers go from 100 to 120 pixels apart, onPinch gets 20; a third finger moving gives 0.
    float before = Spread();
    found->second = touch.pixels;
    if (onPinch) onPinch(Spread() - before);
    return;
  }
  found->second = touch.pixels;
  if (mDragging < 0) {
    mDragging = touch.finger;
    if (onDragStarted) onDragStarted(touch.finger);
  }
  if (onDragUpdated) onDragUpdated(touch.finger, touch.delta);
}

}  // namespace engine
