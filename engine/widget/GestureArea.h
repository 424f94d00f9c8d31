#pragma once
// Recognises one-finger drags and two-finger pinches on its object's touch area (the world map). Code listens
// through the callbacks; a drag reports its finger and pixel delta, a pinch the change in distance between the two
// fingers in pixels (positive when they spread).

#include "engine/object/Object.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class GestureArea : public Component {
 public:
  std::function<void(int finger)> onDragStarted;
  std::function<void(int finger, Vec2 deltaPixels)> onDragUpdated;
  std::function<void(int finger)> onDragEnded;
  std::function<void(float deltaPixels)> onPinch;

  /// Fingers on the area now.
  int FingerCount() const { return static_cast<int>(mFingers.size()); }

  void OnCreate() override;
  void OnPress(const TouchEvent& touch, bool down) override;
  void OnDrag(const TouchEvent& touch) override;

 private:
  float Spread() const;
  std::vector<std::pair<int, Vec2>> mFingers;
  int mDragging = -1;  // the finger of the drag under way
};

}  // namespace engine
