#pragma once
// A finite-state machine of shared states by integer id; the NPC brains run on it. A switch always exits the old
// state before it enters the new one, and a state may switch again from inside its own Enter (the AI's decision
// state does), so the machine reads its members afresh after every call out.

#include "engine/object/Ref.h"
#include "game/core/FSMState.h"

#include <memory>
#include <vector>

template <class T>
class StateMachine {
 public:
  StateMachine() = default;
  /// A machine for an owner with room for numState states, ids 0 to numState - 1.
  StateMachine(T* owner, int numState) : mObject(owner), mStateType(numState > 0 ? numState : 0) {}
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;
  ~StateMachine() { *mSelf = nullptr; }

  T* BaseObject() const { return mObject.Get(); }
  int CurrentStateId() const { return mCurrentId; }
  FSMState<T>* CurrentState() const { return mCurrentState.get(); }
  int PreStateId() const { return mPreId; }
  FSMState<T>* PreState() const { return mPreState.get(); }

  /// Puts a state under an id; the state now belongs to this machine for its own switches.
  void AddState(std::shared_ptr<FSMState<T>> state, int id) {
    if (id < 0 || id >= static_cast<int>(mStateType.size())) return;
    if (state) state->SetStateMachine(mSelf);
    mStateType[id] = std::move(state);
  }

  /// Exits the current state and enters the one under newId, which learns the id it came from.
  void SetState(int newId) {
    int previous = mCurrentId;
    SetInState(newId);
    if (auto state = mCurrentState) state->Enter(BaseObject(), previous);
  }
  void SetState(int newId, const StateParams& list) {
    int previous = mCurrentId;
    SetInState(newId);
    if (auto state = mCurrentState) state->Enter(BaseObject(), previous, list);
  }

  /// The switch without entering: the old state exits, the ids move on.
  void SetInState(int newId) {
    if (auto current = mCurrentState) {
      mPreState = current;
      current->Exit(BaseObject(), newId);
    }
    mCurrentState = newId >= 0 && newId < static_cast<int>(mStateType.size()) ? mStateType[newId] : nullptr;
    mPreId = mCurrentId;
    mCurrentId = newId;
  }

  /// Goes back to the state held before the last switch.
  void RevertToPreviousState() { SetState(mPreId); }
  /// Leaves the current state for none.
  void Stop() { SetInState(-1); }

  void Update() {
    if (auto state = mCurrentState) state->Update(BaseObject());
  }
  void Notify(int messageID, const StateParams& messageParams) {
    if (auto state = mCurrentState) state->Notify(messageID, messageParams);
  }

 private:
  engine::Ref<T> mObject;
  std::vector<std::shared_ptr<FSMState<T>>> mStateType;
  int mCurrentId = -1;
  std::shared_ptr<FSMState<T>> mCurrentState;
  int mPreId = -1;
  std::shared_ptr<FSMState<T>> mPreState;
  // What the shared states hold of this machine: they see null once it is gone.
  std::shared_ptr<StateMachine*> mSelf = std::make_shared<StateMachine*>(this);
};
