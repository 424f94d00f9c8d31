#pragma once
// A component is behaviour attached to an object. It overrides only the moments it needs; the world visits a
// component for a per-frame moment only when its class overrides it, so scenery costs nothing per frame.
//
// Moments, in the order one step runs them: OnFirstFrame (once, before the first OnFrame), OnPhysicsStep, OnFrame,
// OnLateFrame. OnCreate and OnEnable run inside the call that instantiates, adds or activates; OnDisable inside the
// call that deactivates or destroys; OnDestroy when destruction is carried out at the frame's end.

#include "engine/math/Math.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Object;
class Camera;
class ComponentType;
class Routine;
struct TouchEvent;
struct Collision;

/// Per-frame moments, as bits; a type's mask says which of them it overrides.
enum Moment : uint32_t {
  kMomentFirstFrame = 1u << 0,
  kMomentPhysicsStep = 1u << 1,
  kMomentFrame = 1u << 2,
  kMomentLateFrame = 1u << 3,
  // Not dispatched by the world: they tell the animator whether a class takes root motion or look-at itself.
  kMomentRootMotion = 1u << 4,
  kMomentLookAt = 1u << 5,
};
constexpr int kDispatchedMoments = 4;

class Component : public Tracked {
 public:
  ~Component() override;

  /// The object this component belongs to (never null while the component exists).
  Object& GetObject() const { return *mObject; }
  /// The component's own switch; it runs only while this is on and its object is active in the hierarchy.
  bool Enabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object active in the hierarchy, and not marked for destruction.
  bool IsActiveAndEnabled() const;
  bool IsMarkedForDestruction() const { return mDoomed; }
  const ComponentType& Type() const { return *mType; }

  // Moments. The defaults do nothing.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Events. Physics reports contacts and triggers; the animator reports root motion and look-at; cameras report
  // rendering; the widget toolkit reports touches on the object that holds a touch area.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Object&) {}
  virtual void OnTriggerExit(Object&) {}
  virtual void OnRootMotion() {}
  virtual void OnLookAt(int /*layer*/) {}
  virtual void OnWillRender(Camera&) {}
  virtual void OnPress(const TouchEvent&, bool /*down*/) {}
  virtual void OnClick(const TouchEvent&) {}
  virtual void OnDoubleClick(const TouchEvent&) {}
  virtual void OnDragStart(const TouchEvent&) {}
  virtual void OnDrag(const TouchEvent&) {}
  virtual void OnDragEnd(const TouchEvent&) {}
  virtual void OnDrop(const TouchEvent&) {}

  // Timers that die with the component, so capturing `this` is safe.

  /// Calls fn after `seconds` of game (scaled) time; returns an id for CancelAfter.
  int After(float seconds, std::function<void()> fn);
  /// Calls fn after `seconds` of unscaled time.
  int AfterUnscaled(float seconds, std::function<void()> fn);
  void CancelAfter(int id);
  /// Starts a routine: it runs at once up to its first wait and is resumed once per frame after the frame's updates.
  /// It stops when the component is disabled or destroyed.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  Component() = default;

 private:
  friend class Object;
  friend class World;
  friend class ComponentType;
  friend class Loader;

  Object* mObject = nullptr;
  const ComponentType* mType = nullptr;
  bool mEnabled = true;
  bool mCreated = false;        // OnCreate has run
  bool mEnabledCalled = false;  // OnEnable ran without a matching OnDisable
  bool mFirstFrameDone = false;
  bool mDoomed = false;
  bool mDestroyCalled = false;
  int mSlots[kDispatchedMoments] = {-1, -1, -1, -1};  // positions in the world's dispatch lists
};

}  // namespace engine
