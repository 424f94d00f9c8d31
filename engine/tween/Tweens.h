#pragma once
// Value tweens: a number, a vector, a rotation or a colour moving from one value to another over a time, handed to
// a setter each step, or an object's position, local position or rotation moved directly. They run in step 4 of
// the frame, after OnFrame, on scaled time (frozen at time scale 0) or unscaled time. A tween bound to an owner dies
// with it, without completing. Widget tweens are a separate thing under engine/widget, untouched by KillAll.
//
// Any callback may start or kill tweens, KillAll included; tweens started during a step begin moving on the next.

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Object;

/// How a tween runs; every field has a sensible default. Set them in a chain:
/// TweenOptions().Delay(0.5f).Eased(Ease::OutQuad).OnComplete(...).
struct TweenOptions {
  float delay = 0.0f;  // seconds before it starts moving, on the tween's own clock
  Ease ease = Ease::Linear;
  bool unscaled = false;             // true: ignores the time scale (windows pause the game at scale 0)
  Ref<Tracked> owner;                // when set, the tween dies with it
  std::function<void()> onComplete;  // after the end value was set; not called when killed

  TweenOptions& Delay(float seconds) {
    delay = seconds;
    return *this;
  }
  TweenOptions& Eased(engine::Ease curve) {
    ease = curve;
    return *this;
  }
  TweenOptions& Unscaled(bool on = true) {
    unscaled = on;
    return *this;
  }
  TweenOptions& Owner(Ref<Tracked> tracked) {
    owner = std::move(tracked);
    return *this;
  }
  TweenOptions& OnComplete(std::function<void()> done) {
    onComplete = std::move(done);
    return *this;
  }
};

/// Names one tween; harmless to kill twice or after it finished.
struct TweenHandle {
  uint64_t id = 0;
};

class Tweens : public System {
 public:
  Tweens();
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  /// The tweens the game is using; the most recently made set.
  static Tweens& Current();
  static bool Exists();

  // Setter tweens. A duration of 0 (with no delay) sets the end value and completes inside the call.
  /// A number, e.g. a material's "_RimPower".
  TweenHandle Float(float from, float to, float seconds, std::function<void(float)> set, TweenOptions options = {});
  /// A vector.
  TweenHandle Vector(const Vec3& from, const Vec3& to, float seconds, std::function<void(const Vec3&)> set,
                     TweenOptions options = {});
  /// A rotation, the shorter way round.
  TweenHandle Rotation(const Quat& from, const Quat& to, float seconds, std::function<void(const Quat&)> set,
                       TweenOptions options = {});
  /// A colour, channel by channel, e.g. a material's "_Color".
  TweenHandle Colour(const Color& from, const Color& to, float seconds, std::function<void(const Color&)> set,
                     TweenOptions options = {});

  // Object tweens start from the object's value when they start moving (after the delay) and die with the object.
  /// World position.
  TweenHandle Move(const Ref<Object>& object, const Vec3& to, float seconds, TweenOptions options = {});
  /// Position relative to the parent.
  TweenHandle MoveLocal(const Ref<Object>& object, const Vec3& to, float seconds, TweenOptions options = {});
  /// World rotation.
  TweenHandle Rotate(const Ref<Object>& object, const Quat& to, float seconds, TweenOptions options = {});
  /// Rotation relative to the parent.
  TweenHandle RotateLocal(const Ref<Object>& object, const Quat& to, float seconds, TweenOptions options = {});
  /// Turns the object's +z towards a world point (up stays up).
  TweenHandle LookAt(const Ref<Object>& object, const Vec3& point, float seconds, TweenOptions options = {});

  /// Stops one tween where it is, without completing it; clears the handle.
  void Kill(TweenHandle& handle);
  /// Stops every value tween (the camera entering a workshop).
  void KillAll();
  /// Whether the tween is still waiting or moving.
  bool IsActive(const TweenHandle& handle) const;
  /// Tweens waiting or moving.
  size_t ActiveCount() const;

  /// Moves every tween on by its clock's step; the engine calls it in step 4.
  void Advance();
  void OnAfterFrame() override { Advance(); }

 private:
  using Apply = std::function<void(float)>;  // gets the eased factor, which Back and Elastic push past 0..1
  struct Tween {
    uint64_t id = 0;
    float seconds = 0;
    double delayLeft = 0;  // seconds; double, so that hundreds of steps add up to the exact duration
    double elapsed = 0;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    bool owned = false;
    bool dead = false;
    Ref<Tracked> owner;
    std::function<Apply()> begin;  // reads the start value and returns how to apply a factor
    Apply apply;
    std::function<void()> onComplete;
  };

  TweenHandle Start(float seconds, TweenOptions options, std::function<Apply()> begin);
  TweenHandle StartOn(const Ref<Object>& object, float seconds, TweenOptions options, std::function<Apply()> begin);
  // Moves one tween on by one step of its clock, in seconds.
  void Run(Tween& tween, float step);
  void Finish(Tween& tween);

  std::vector<std::shared_ptr<Tween>> mTweens;
  uint64_t mNextId = 1;
};

}  // namespace engine
