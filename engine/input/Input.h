#pragma once
// What the game sees of the player's hands: fingers and keys. The host queues raw events; each step takes them in
// order, and a finger's (or key's) press and release never fall in the same step, so polling code always sees
// at least one step between them. Positions are pixels from the top left of the drawable area.

#include "engine/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FingerEvent {
  enum class Kind { Down, Move, Up } kind = Kind::Down;
  int finger = 0;
  Vec2 position{0.0f};  // pixels from the top left
};

struct KeyEvent {
  bool down = true;
  std::string name;  // "Escape", "W", "Space", ...
};

class Input {
 public:
  static Input& Instance();

  /// Finger events of this step, in the order they happened.
  const std::vector<FingerEvent>& FingerEvents() const { return mFingerEvents; }
  /// Fingers that are down now, by id, with their last positions.
  const std::vector<std::pair<int, Vec2>>& Fingers() const { return mFingers; }
  bool KeyPressed(std::string_view name) const;   // went down this step
  bool KeyReleased(std::string_view name) const;  // came up this step
  bool KeyHeld(std::string_view name) const;

  // Fed by the host and the loop.
  void QueueFinger(FingerEvent event);
  void QueueKey(KeyEvent event);
  /// Takes this step's events from the queue.
  void BeginStep();
  /// Forgets held fingers and keys (focus lost).
  void ReleaseAll();

 private:
  struct Queued {
    bool isKey;
    FingerEvent finger;
    KeyEvent key;
  };
  std::vector<Queued> mQueue;
  std::vector<FingerEvent> mFingerEvents;
  std::vector<std::pair<int, Vec2>> mFingers;
  std::vector<std::string> mPressed, mReleased, mHeld;
};

}  // namespace engine
