/*
 * Turns a queue of raw finger and key events into what one step sees. Queueing changes nothing a
 * reader can see; BeginStep clears the last step's lists, then applies queued events in order to
 * the held state and records those that took effect. Events it cannot take yet stay queued for the
 * next call.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

Input& Input::Instance() {
  static Input input;
  return input;
}

namespace {
bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

bool Input::KeyPressed(std::string_view name) const { return Contains(mPressed, name); }
bool Input::KeyReleased(std::string_view name) const { return Contains(mReleased, name); }
bool Input::KeyHeld(std::string_view name) const { return Contains(mHeld, name); }

void Input::QueueFinger(FingerEvent event) { mQueue.push_back({false, event, {}}); }
void Input::QueueKey(KeyEvent event) { mQueue.push_back({true, {}, std::move(event)}); }

void Input::BeginStep() {
  mFingerEvents.clear();
  mPressed.clear();
  mReleased.clear();
  std::vector<int> pressedFingers;
  std::vector<int> releasedFingers;
  size_t taken = 0;
  // A break leaves the current event and those behind it in the queue, which keeps their order.
  // With Down 1, Move 1, Up 1, Down 2 queued, this step takes the first two, and Down 2 waits
  // behind Up 1.
  for (; taken < mQueue.size(); ++taken) {
    Queued& queued = mQueue[taken];
    if (queued.isKey) {
      const std::string& name = queued.key.name;
      if (queued.key.down) {
        if (Contains(mReleased, name)) break;  // pressed again after a release: next step
        if (!Contains(mHeld, name)) {
          mHeld.push_back(name);
          mPressed.push_back(name);
        }
      } else {
        if (Contains(mPressed, name)) break;  // released in the step it was pressed: next step
        if (Contains(mHeld, name)) {
          std::erase(mHeld, name);
          mReleased.push_back(name);
        }
      }
      continue;
    }
    FingerEvent& event = queued.finger;
    auto held = std::find_if(mFingers.begin(), mFingers.end(), [&](auto& f) { return f.first == event.finger; });
    if (event.kind == FingerEvent::Kind::Down) {
      if (std::count(releasedFingers.begin(), releasedFingers.end(), event.finger)) break;
      if (held != mFingers.end()) continue;  // already down: a stray repeat
      pressedFingers.push_back(event.finger);
      mFingers.emplace_back(event.finger, event.position);
    } else if (event.kind == FingerEvent::Kind::Up) {
      if (std::count(pressedFingers.begin(), pressedFingers.end(), event.finger)) break;
      if (held == mFingers.end()) continue;
      // An up at (-1, -1) takes the finger's last position instead; that must be read before the
      // erase below ends the iterator.
      event.position = event.position == Vec2(-1.0f) ? held->second : event.position;
      releasedFingers.push_back(event.finger);
      mFingers.erase(held);
    } else {
      if (held == mFingers.end()) continue;
      held->second = event.position;
    }
    mFingerEvents.push_back(event);
  }
  mQueue.erase(mQueue.begin(), mQueue.begin() + static_cast<long>(taken));
}

// Only queues the releases: fingers and keys stay held until BeginStep takes them, so they reach
// readers as ordinary ups.
void Input::ReleaseAll() {
  for (auto& [finger, position] : mFingers) mQueue.push_back({false, {FingerEvent::Kind::Up, finger, position}, {}});
  for (auto& name : mHeld) mQueue.push_back({true, {}, {false, name}});
}

}  // namespace engine
