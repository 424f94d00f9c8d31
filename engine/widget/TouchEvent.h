#pragma once
// What a touch handler learns about the finger that raised the event. Pixels are from the top left of the screen;
// UI units are the 480-high space with its origin in the centre and y up.

#include "engine/math/Math.h"
#include "engine/object/Object.h"

namespace engine {

class Object;

struct TouchEvent {
  int finger = 0;       // the host's finger id; keys pretending to be fingers count from kKeyFingerBase
  Vec2 pixels{0.0f};    // where the finger is now
  Vec2 ui{0.0f};        // the same point in UI units
  Vec2 delta{0.0f};     // pixels moved since the last event of this finger
  Ref<Object> hit;      // the topmost touchable object under the finger (none over empty space)
  Ref<Object> dragged;  // for OnDrop: the object whose drag ended here
};

}  // namespace engine
