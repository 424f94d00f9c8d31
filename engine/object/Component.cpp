/*
 * Switches a component on and off and hands its timers and routines to the shared Scheduler, with
 * the component as their owner. mEnabled holds what was asked for, while mEnabledCalled holds
 * whether OnEnable has taken effect, so a switch flipped on an inactive object is only remembered
 * here.
 */
#include "engine/object/Component.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/time/Scheduler.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (mEnabled == enabled) return;
  mEnabled = enabled;
  if (!mObject || !mObject->ActiveInHierarchy() || mDoomed) return;
  if (enabled && !mEnabledCalled) {
    if (!mCreated) {
      mCreated = true;
      OnCreate();
    }
    mEnabledCalled = true;
    mObject->mWorld->Register(*this);
    OnEnable();
  } else if (!enabled && mEnabledCalled) {
    // The flag drops and the world lets go before OnDisable runs, so a SetEnabled(true) made
    // inside it registers and enables afresh.
    mEnabledCalled = false;
    mObject->mWorld->Unregister(*this);
    Scheduler::Instance().StopRoutines(*this);
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return mEnabled && !mDoomed && mObject && mObject->ActiveInHierarchy() && !mObject->IsMarkedForDestruction();
}

int Component::After(float seconds, std::function<void()> fn) {
  return Scheduler::Instance().After(*this, seconds, true, std::move(fn));
}

int Component::AfterUnscaled(float seconds, std::function<void()> fn) {
  return Scheduler::Instance().After(*this, seconds, false, std::move(fn));
}

void Component::CancelAfter(int id) { Scheduler::Instance().CancelAfter(id); }

void Component::StartRoutine(Routine routine) {
  // A routine given to an inactive component is dropped, not kept until it becomes active.
  if (!IsActiveAndEnabled()) return;
  Scheduler::Instance().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() { Scheduler::Instance().StopRoutines(*this); }

}  // namespace engine
