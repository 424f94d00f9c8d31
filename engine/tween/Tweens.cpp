/*
 * Runs value tweens as a list of shared records that Advance walks once per frame. A public call
 * wraps its target in a begin function; Start stores it, and the first moving step calls it to get
 * the apply function that later steps feed with eased factors. Killing, finishing and losing the
 * owner all just set the dead flag, and the sweep at the end of Advance removes the records. That
 * is what lets callbacks start or kill tweens in the middle of a pass.
 */
#include "engine/tween/Tweens.h"

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
Tweens* gCurrent = nullptr;

// Lets a step's rounding of 1/60 s land a tween on its end in exactly its number of steps.
constexpr double kEndSlackSeconds = 1e-6;

// An owner marked for destruction gets no further frame moments, so its tweens stop at once, not at frame end.
bool IsGone(const Ref<Tracked>& owner) {
  Tracked* tracked = owner.Get();
  if (!tracked) return true;
  // Such an owner can still be reached through its Ref, so the mark has to be asked for as well.
  if (auto* object = dynamic_cast<Object*>(tracked)) return object->IsMarkedForDestruction();
  if (auto* component = dynamic_cast<Component*>(tracked)) return component->IsMarkedForDestruction();
  return false;
}

template <class T>
T Mix(const T& from, const T& to, float factor) {
  return from + (to - from) * factor;  // unclamped, so overshooting curves overshoot
}

// Overload resolution prefers this to the template for colours; the template then mixes each
// channel as a float.
Color Mix(const Color& from, const Color& to, float f) {
  return {Mix(from.r, to.r, f), Mix(from.g, to.g, f), Mix(from.b, to.b, f), Mix(from.a, to.a, f)};
}

Quat MixRotation(const Quat& from, const Quat& to, float factor) {
  // The clamp means that Back and Elastic curves hold a rotation at its ends instead of turning it
  // past them.
  return glm::normalize(glm::slerp(from, to, std::clamp(factor, 0.0f, 1.0f)));
}
}  // namespace

Tweens::Tweens() { gCurrent = this; }

Tweens::~Tweens() {
  // An older set that dies after a newer one was made must not clear the newer one's pointer.
  if (gCurrent == this) gCurrent = nullptr;
}

// Needs a living set; ask Exists first where there may be none.
Tweens& Tweens::Current() { return *gCurrent; }
bool Tweens::Exists() { return gCurrent != nullptr; }

TweenHandle Tweens::Float(float from, float to, float seconds, std::function<void(float)> set, TweenOptions options) {
  // The outer function is the begin step and the inner one the apply step. Here both ends are
  // fixed at the call, so begin has nothing to read.
  return Start(seconds, std::move(options), [from, to, set = std::move(set)]() -> Apply {
    return [from, to, set](float f) { set(Mix(from, to, f)); };
  });
}

TweenHandle Tweens::Vector(const Vec3& from, const Vec3& to, float seconds, std::function<void(const Vec3&)> set,
                           TweenOptions options) {
  return Start(seconds, std::move(options), [from, to, set = std::move(set)]() -> Apply {
    return [from, to, set](float f) { set(Mix(from, to, f)); };
  });
}

TweenHandle Tweens::Rotation(const Quat& from, const Quat& to, float seconds, std::function<void(const Quat&)> set,
                             TweenOptions options) {
  return Start(seconds, std::move(options), [from, to, set = std::move(set)]() -> Apply {
    return [from, to, set](float f) { set(MixRotation(from, to, f)); };
  });
}

TweenHandle Tweens::Colour(const Color& from, const Color& to, float seconds, std::function<void(const Color&)> set,
                           TweenOptions options) {
  return Start(seconds, std::move(options), [from, to, set = std::move(set)]() -> Apply {
    return [from, to, set](float f) { set(Mix(from, to, f)); };
  });
}

TweenHandle Tweens::Move(const Ref<Object>& object, const Vec3& to, float seconds, TweenOptions options) {
  return StartOn(object, seconds, std::move(options), [object, to]() -> Apply {
    // Read when the tween first moves, not when it is requested, so after a delay it starts from
    // wherever the object has got to by then.
    Vec3 from = object->Position();
    return [object, from, to](float f) { object->SetPosition(Mix(from, to, f)); };
  });
}

TweenHandle Tweens::MoveLocal(const Ref<Object>& object, const Vec3& to, float seconds, TweenOptions options) {
  return StartOn(object, seconds, std::move(options), [object, to]() -> Apply {
    Vec3 from = object->LocalPosition();
    return [object, from, to](float f) { object->SetLocalPosition(Mix(from, to, f)); };
  });
}

TweenHandle Tweens::Rotate(const Ref<Object>& object, const Quat& to, float seconds, TweenOptions options) {
  return StartOn(object, seconds, std::move(options), [object, to]() -> Apply {
    Quat from = object->Rotation();
    return [object, from, to](float f) { object->SetRotation(MixRotation(from, to, f)); };
  });
}

TweenHandle Tweens::RotateLocal(const Ref<Object>& object, const Quat& to, float seconds, TweenOptions options) {
  return StartOn(object, seconds, std::move(options), [object, to]() -> Apply {
    Quat from = object->LocalRotation();
    return [object, from, to](float f) { object->SetLocalRotation(MixRotation(from, to, f)); };
  });
}

TweenHandle Tweens::LookAt(const Ref<Object>& object, const Vec3& point, float seconds, TweenOptions options) {
  return StartOn(object, seconds, std::move(options), [object, point]() -> Apply {
    Quat from = object->Rotation();
    // The target rotation is also worked out once, at the first move; the object moving later does
    // not re-aim it.
    Vec3 towards = point - object->Position();
    // Looking at its own position leaves the object as it is.
    Quat to = Normalize(towards) == Vec3(0.0f) ? from : LookRotation(towards);
    return [object, from, to](float f) { object->SetRotation(MixRotation(from, to, f)); };
  });
}

TweenHandle Tweens::StartOn(const Ref<Object>& object, float seconds, TweenOptions options,
                            std::function<Apply()> begin) {
  // Without an object nothing is started: the handle has id 0 and onComplete is not called.
  if (!object) return {};
  // The object's own life bounds the tween, and so does any owner the caller named.
  if (options.owner) {
    Ref<Tracked> owner = options.owner;
    // A tween has one owner slot and the object takes it below, so the caller's owner is checked
    // here, each time a factor is applied.
    begin = [owner, object, begin = std::move(begin)]() -> Apply {
      Apply apply = begin();
      return [owner, apply](float f) {
        if (!IsGone(owner)) apply(f);
      };
    };
  }
  options.owner = object;
  return Start(seconds, std::move(options), std::move(begin));
}

TweenHandle Tweens::Start(float seconds, TweenOptions options, std::function<Apply()> begin) {
  auto tween = std::make_shared<Tween>();
  tween->id = mNextId++;
  tween->seconds = std::max(0.0f, seconds);
  tween->delayLeft = std::max(0.0f, options.delay);
  tween->ease = options.ease;
  tween->unscaled = options.unscaled;
  // An empty Ref can mean no owner was named or that the owner has died; this flag tells the two
  // apart in Advance.
  tween->owned = static_cast<bool>(options.owner);
  tween->owner = options.owner;
  tween->begin = std::move(begin);
  tween->onComplete = std::move(options.onComplete);
  // Negative times were raised to 0 above, so they land here too. Such a tween never enters the
  // list, and its handle is empty because nothing is left to kill.
  if (tween->delayLeft == 0.0 && tween->seconds == 0.0f) {
    Finish(*tween);
    return {};
  }
  mTweens.push_back(tween);
  return {tween->id};
}

void Tweens::Kill(TweenHandle& handle) {
  // Marks instead of erasing, since the call may come from a callback. Ids start at 1, so an empty
  // handle matches nothing.
  for (auto& tween : mTweens) {
    if (tween->id == handle.id) tween->dead = true;
  }
  handle.id = 0;
}

void Tweens::KillAll() {
  for (auto& tween : mTweens) tween->dead = true;
}

bool Tweens::IsActive(const TweenHandle& handle) const {
  // A killed tween can stay in the list until the next sweep, so finding its id is not enough.
  return handle.id != 0 &&
         std::any_of(mTweens.begin(), mTweens.end(), [&](const auto& t) { return t->id == handle.id && !t->dead; });
}

size_t Tweens::ActiveCount() const {
  return static_cast<size_t>(std::count_if(mTweens.begin(), mTweens.end(), [](const auto& t) { return !t->dead; }));
}

void Tweens::Advance() {
  // Callbacks may start or kill tweens, so walk a copy and sweep the dead afterwards.
  auto running = mTweens;
  for (auto& tween : running) {
    // A callback earlier in this pass may have killed it after the copy was made.
    if (tween->dead) continue;
    if (tween->owned && IsGone(tween->owner)) {
      tween->dead = true;
      continue;
    }
    // At time scale 0 a scaled tween without a delay still runs with a step of 0: it reads its
    // start value and applies the same factor again.
    Run(*tween, tween->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  }
  std::erase_if(mTweens, [](const auto& t) { return t->dead; });
}

void Tweens::Run(Tween& tween, float step) {
  double dt = step;
  if (tween.delayLeft > 0.0) {
    tween.delayLeft -= dt;
    if (tween.delayLeft > 0.0) return;
    // With 0.010 s of delay left and a step of 0.0167 s, delayLeft falls to -0.0067 and the tween
    // moves by 0.0067 s.
    dt = -tween.delayLeft;  // the part of the step after the delay ran out moves the tween
    tween.delayLeft = 0.0;
  }
  if (!tween.apply) tween.apply = tween.begin();
  tween.elapsed += dt;
  // This also catches a duration of 0 after a delay, so the division below never has a zero
  // divisor.
  if (tween.elapsed >= tween.seconds - kEndSlackSeconds) {
    Finish(tween);
    return;
  }
  tween.apply(ApplyEase(tween.ease, static_cast<float>(tween.elapsed / tween.seconds)));
}

void Tweens::Finish(Tween& tween) {
  // Still unset when Start finishes a tween at once.
  if (!tween.apply) tween.apply = tween.begin();
  // Every curve ends at 1, so the end value is set without going through ApplyEase.
  tween.apply(1.0f);
  if (tween.dead) return;  // its own setter killed it
  // Set before the callback, so that code in onComplete already sees this tween as inactive.
  tween.dead = true;
  if (tween.onComplete) {
    // Moved out of the record, so the callback and what it captured are released when this block
    // ends.
    auto done = std::move(tween.onComplete);
    done();
  }
}

}  // namespace engine
