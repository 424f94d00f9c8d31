#pragma once
// Delayed calls and routines. Calls owned by a component die with it; the free one-shot timers are the game's
// delayed effects on unscaled time, with handles to cancel them and one call to drop them all (a change of map).
// Everything here runs in step 4 of the frame, after OnFrame.

#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;

/// Names one free timer; reusable, and harmless to cancel twice or after it fired.
struct TimerHandle {
  uint64_t id = 0;
  bool Pending() const;
};

class Scheduler {
 public:
  static Scheduler& Instance();

  /// Calls fn after `seconds` (scaled or unscaled) while owner lives; returns an id to cancel it.
  int After(Component& owner, float seconds, bool scaled, std::function<void()> fn);
  void CancelAfter(int id);
  void StartRoutine(Component& owner, Routine routine);
  /// Stops the routines of one component (it was disabled or destroyed).
  void StopRoutines(const Component& owner);
  /// Drops the delayed calls of one component.
  void DropCalls(const Component& owner);

  /// A free one-shot timer on unscaled time; a delay of 0 or less fires on the next run.
  TimerHandle AddTimer(float seconds, std::function<void()> fn);
  void CancelTimer(TimerHandle& handle);
  bool IsPending(const TimerHandle& handle) const;
  /// Drops every free timer (not the component calls).
  void DestroyAllTimers();
  size_t TimerCount() const { return mTimers.size(); }

  /// Fires what is due and resumes routines; the loop calls it once a step.
  void Run();

 private:
  struct Call {
    int id;
    Ref<Component> owner;
    bool scaled;
    double due;
    std::function<void()> fn;
  };
  struct Timer {
    uint64_t id;
    double due;
    std::function<void()> fn;
  };
  struct Running {
    Ref<Component> owner;
    const Component* key;
    std::shared_ptr<Routine> routine;
    int64_t startedIn;  // frame; a routine waits at least until the next frame's pass
  };
  std::vector<Call> mCalls;
  std::vector<Timer> mTimers;
  std::vector<Running> mRoutines;
  std::vector<int> mCancelledCalls;       // cancelled while a pass runs
  std::vector<uint64_t> mCancelledTimers;  // likewise
  uint64_t mTimerGeneration = 0;           // moves on when every timer is dropped
  int mNextCall = 1;
  uint64_t mNextTimer = 1;
};

}  // namespace engine
