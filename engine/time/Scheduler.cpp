#include "engine/time/Scheduler.h"

#include "engine/object/Component.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

Scheduler& Scheduler::Instance() {
  static Scheduler scheduler;
  return scheduler;
}

bool TimerHandle::Pending() const { return Scheduler::Instance().IsPending(*this); }

int Scheduler::After(Component& owner, float seconds, bool scaled, std::function<void()> fn) {
  double now = scaled ? Time::TimeSinceStart() : Time::UnscaledTime();
  int id = mNextCall++;
  mCalls.push_back({id, Ref<Component>(&owner), scaled, now + seconds, std::move(fn)});
  return id;
}

void Scheduler::CancelAfter(int id) {
  std::erase_if(mCalls, [id](const Call& call) { return call.id == id; });
  mCancelledCalls.push_back(id);  // it may already be taken out for this pass
}

void Scheduler::StartRoutine(Component& owner, Routine routine) {
  auto shared = std::make_shared<Routine>(std::move(routine));
  Ref<Component> alive(&owner);
  // Runs at once up to its first wait.
  if (!shared->Resume() || !alive || !alive->IsActiveAndEnabled()) return;
  mRoutines.push_back({alive, &owner, shared, Time::FrameCount()});
}

void Scheduler::StopRoutines(const Component& owner) {
  for (auto& running : mRoutines)
    if (running.key == &owner) running.routine.reset();
}

void Scheduler::DropCalls(const Component& owner) {
  for (auto& call : mCalls)
    if (call.owner.Get() == &owner) call.fn = nullptr;
}

TimerHandle Scheduler::AddTimer(float seconds, std::function<void()> fn) {
  TimerHandle handle{mNextTimer++};
  mTimers.push_back({handle.id, Time::UnscaledTime() + std::max(0.0f, seconds), std::move(fn)});
  return handle;
}

void Scheduler::CancelTimer(TimerHandle& handle) {
  std::erase_if(mTimers, [&](const Timer& timer) { return timer.id == handle.id; });
  mCancelledTimers.push_back(handle.id);  // it may already be taken out for this pass
  handle.id = 0;
}

bool Scheduler::IsPending(const TimerHandle& handle) const {
  if (handle.id == 0) return false;
  return std::any_of(mTimers.begin(), mTimers.end(), [&](const Timer& t) { return t.id == handle.id; });
}

void Scheduler::DestroyAllTimers() {
  mTimers.clear();
  ++mTimerGeneration;  // also drops those already taken out for this pass
}

void Scheduler::Run() {
  // Free timers: take out the due ones first, since a callback may add, cancel or drop all.
  double unscaledNow = Time::UnscaledTime() + 1e-9;
  std::vector<Timer> due;
  for (auto it = mTimers.begin(); it != mTimers.end();) {
    if (it->due <= unscaledNow) {
      due.push_back(std::move(*it));
      it = mTimers.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
  mCancelledTimers.clear();
  uint64_t generation = mTimerGeneration;
  for (auto& timer : due) {
    if (mTimerGeneration != generation) break;
    if (std::find(mCancelledTimers.begin(), mCancelledTimers.end(), timer.id) != mCancelledTimers.end()) continue;
    if (timer.fn) timer.fn();
  }

  // Component calls.
  double scaledNow = Time::TimeSinceStart() + 1e-9;
  std::vector<Call> ready;
  for (auto it = mCalls.begin(); it != mCalls.end();) {
    bool dead = !it->owner || !it->fn;
    bool isDue = it->due <= (it->scaled ? scaledNow : unscaledNow);
    if (dead || isDue) {
      if (!dead) ready.push_back(std::move(*it));
      it = mCalls.erase(it);
    } else {
      ++it;
    }
  }
  mCancelledCalls.clear();
  for (auto& call : ready) {
    if (std::find(mCancelledCalls.begin(), mCancelledCalls.end(), call.id) != mCancelledCalls.end()) continue;
    if (call.owner && !call.owner->IsMarkedForDestruction() && call.fn) call.fn();
  }

  // Routines: only those present now, and not those started during this frame: they ran to their first wait when
  // they started, and resume after the next frame's updates.
  size_t count = mRoutines.size();
  int64_t frame = Time::FrameCount();
  for (size_t i = 0; i < count && i < mRoutines.size(); ++i) {
    Running& running = mRoutines[i];
    if (running.startedIn == frame) continue;
    if (!running.routine || !running.owner || !running.owner->IsActiveAndEnabled()) {
      running.routine.reset();
      continue;
    }
    std::shared_ptr<Routine> keep = running.routine;
    if (!keep->Resume()) {
      if (i < mRoutines.size() && mRoutines[i].routine == keep) mRoutines[i].routine.reset();
    }
  }
  std::erase_if(mRoutines, [](const Running& running) { return !running.routine || !running.owner; });
}

}  // namespace engine
