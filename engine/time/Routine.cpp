/*
 * Drives nested coroutines from wait to wait. Each await_suspend records a wait in the suspended
 * frame's promise; Resume follows the child links to the innermost unfinished frame, tests that
 * wait and, once it is over, runs the frame on. Handles are owned by Routine objects, and the
 * child links only borrow them.
 */
#include "engine/time/Routine.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <exception>

namespace engine {

// The coroutine counts as done after this, so an awaiting parent goes on as if the child had ended
// normally.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(Str("a routine failed: ", e.what()));
  } catch (...) {
    Log::Error("a routine failed");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (mHandle) mHandle.destroy();
    mHandle = other.mHandle;
    other.mHandle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (mHandle) mHandle.destroy();
}

void Routine::await_suspend(Handle awaiting) noexcept {
  // The child now belongs to the awaiting frame's promise; this object is a temporary in that frame and stays
  // alive until the await finishes, so ownership remains here.
  awaiting.promise().child = mHandle;
  awaiting.promise().wait = {Wait::Kind::Child, 0, {}};
}

Routine::Handle Routine::Innermost() const {
  // Stops above a finished child, which hands control back to its parent.
  Handle at = mHandle;
  while (at && at.promise().child && !at.promise().child.done()) at = at.promise().child;
  return at;
}

namespace {
bool Ready(const Routine::Wait& wait) {
  switch (wait.kind) {
    case Routine::Wait::Kind::None:
    // Innermost returns a frame with this wait only once its child is done.
    case Routine::Wait::Kind::Child:
    case Routine::Wait::Kind::Frame:
      return true;
    case Routine::Wait::Kind::ScaledSeconds:
      // The tolerance absorbs rounding: a deadline of 1.5 passes at 1.4999999995.
      return Time::TimeSinceStart() + 1e-9 >= wait.until;
    case Routine::Wait::Kind::RealSeconds:
      return Time::RealTimeSinceStartup() + 1e-9 >= wait.until;
    case Routine::Wait::Kind::Until:
      return wait.condition && wait.condition();
  }
  return true;
}
}  // namespace

bool Routine::Resume() {
  while (!Done()) {
    Handle inner = Innermost();
    promise_type& promise = inner.promise();
    if (!Ready(promise.wait)) return true;
    // Cleared before resuming, since the body records its next wait while it runs.
    promise.wait = {};
    // Resuming destroys the awaited temporary, and this handle would dangle.
    promise.child = {};
    inner.resume();
    if (inner.done()) {
      if (inner == mHandle) return false;
      continue;  // a child ended: its parent goes on in this same frame
    }
    if (inner.promise().wait.kind == Wait::Kind::Child) continue;  // an awaited routine starts at once
    return true;
  }
  return false;
}

void NextFrame::await_suspend(Routine::Handle handle) noexcept {
  handle.promise().wait = {Routine::Wait::Kind::Frame, 0, {}};
}

void WaitSeconds::await_suspend(Routine::Handle handle) noexcept {
  // Fixes the deadline now: 0.5 seconds awaited at 10.0 ends at 10.5.
  handle.promise().wait = {Routine::Wait::Kind::ScaledSeconds, Time::TimeSinceStart() + seconds, {}};
}

void WaitRealSeconds::await_suspend(Routine::Handle handle) noexcept {
  handle.promise().wait = {Routine::Wait::Kind::RealSeconds, Time::RealTimeSinceStartup() + seconds, {}};
}

void WaitUntil::await_suspend(Routine::Handle handle) noexcept {
  handle.promise().wait = {Routine::Wait::Kind::Until, 0, condition};
}

}  // namespace engine
