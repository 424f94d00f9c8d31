#pragma once
// Routines: work that spans frames, written as a C++20 coroutine owned by a component.
//
//   engine::Routine Chest::SwingLid() {
//     co_await engine::WaitSeconds(0.5f);      // scaled time
//     co_await engine::NextFrame();
//     co_await engine::WaitUntil([this] { return Lid->ActiveSelf(); });
//   }
//   StartRoutine(SwingLid());
//
// A started routine runs at once up to its first wait, then is resumed once per frame after the frame's updates
// (also at time scale 0). It dies with its component, and when the component is disabled. A routine may await
// another routine, which then runs to its end first.

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  /// What the current innermost routine waits for.
  struct Wait {
    enum class Kind { None, Frame, ScaledSeconds, RealSeconds, Until, Child } kind = Kind::None;
    double until = 0;
    std::function<bool()> condition;
  };

  struct promise_type {
    Wait wait;
    Handle child;  // an awaited routine that must finish first
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle handle) : mHandle(handle) {}
  Routine(Routine&& other) noexcept : mHandle(other.mHandle) { other.mHandle = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  bool Done() const { return !mHandle || mHandle.done(); }
  /// Runs until the next wait that is not yet over; false once finished.
  bool Resume();

  // Awaiting a routine from another routine.
  bool await_ready() const noexcept { return Done(); }
  void await_suspend(Handle awaiting) noexcept;
  void await_resume() noexcept {}

 private:
  Handle Innermost() const;
  Handle mHandle;
};

/// Awaitables.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) noexcept;
  void await_resume() const noexcept {}
};

/// Waits for seconds of scaled (game) time.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return seconds <= 0; }
  void await_suspend(Routine::Handle handle) noexcept;
  void await_resume() const noexcept {}
};

/// Waits for seconds of real time, unaffected by pauses.
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return seconds <= 0; }
  void await_suspend(Routine::Handle handle) noexcept;
  void await_resume() const noexcept {}
};

/// Waits until the condition holds, checked once a frame.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle handle) noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
