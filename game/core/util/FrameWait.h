#pragma once
// Waiting for the next frame from a routine. A routine started during OnFrame is resumed by the same step's routine
// pass, so a plain NextFrame there would come back before any other frame has run; work that must span exactly one
// frame (a queued asset load, one step of a fade) waits for the frame count to move on instead.

#include "engine/time/Routine.h"
#include "engine/time/Time.h"

#include <cstdint>

class FrameWait {
 public:
  /// Resumes in the routine pass of the next step, however the routine was started.
  static engine::WaitUntil NextStep() {
    int64_t now = engine::Time::FrameCount();
    return engine::WaitUntil{[now] { return engine::Time::FrameCount() > now; }};
  }
};
