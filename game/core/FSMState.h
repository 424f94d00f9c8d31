#pragma once
// One state of a StateMachine. A state object is shared: the AI fetches each state class once per process and adds
// that object to every NPC's machine, so whatever belongs to one NPC comes in as the owner, never as a field.

#include "engine/object/Ref.h"
#include "game/core/Singleton.h"

#include <any>
#include <memory>
#include <vector>

template <class T>
class StateMachine;

/// Parameters handed to a state's entry or to a notification.
using StateParams = std::vector<std::any>;

template <class T>
class FSMState : public Singleton<FSMState<T>> {
 public:
  virtual ~FSMState() = default;

  /// The machine that last added this state (with a shared state, the last NPC's); null once that machine is gone.
  StateMachine<T>* GetStateMachine() const {
    auto handle = mStateMachine.lock();
    return handle ? *handle : nullptr;
  }
  void SetStateMachine(const std::weak_ptr<StateMachine<T>*>& machine) { mStateMachine = machine; }
  /// Free for the state's own use.
  T* BaseObject() const { return mBaseObject.Get(); }
  void SetBaseObject(T* object) { mBaseObject = object; }

  virtual void Enter(T* /*owner*/, int /*previous*/) {}
  virtual void Enter(T* /*owner*/, int /*previous*/, const StateParams& /*list*/) {}
  virtual void Exit(T* /*owner*/, int /*next*/) {}
  virtual void Update(T* /*owner*/) {}
  virtual void Notify(int /*messageID*/, const StateParams& /*messageParams*/) {}

  /// The same switches on the machine that last added this state.
  void SetState(int newId);
  void SetState(int newId, const StateParams& list);

 private:
  std::weak_ptr<StateMachine<T>*> mStateMachine;
  engine::Ref<T> mBaseObject;
};

#include "game/core/StateMachine.h"

template <class T>
void FSMState<T>::SetState(int newId) {
  if (StateMachine<T>* machine = GetStateMachine()) machine->SetState(newId);
}

template <class T>
void FSMState<T>::SetState(int newId, const StateParams& list) {
  if (StateMachine<T>* machine = GetStateMachine()) machine->SetState(newId, list);
}
