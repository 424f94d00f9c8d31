#pragma once
// The state that decides, after a spell of attacking, whether the NPC attacks again or circles its target for a
// while. The decision is made inside the entry, so no NPC ever stays in this state.

#include "game/characters/npc/ai/AILogic.h"
#include "game/core/FSMState.h"

#include <cstdint>

class DecisionState : public FSMState<AILogic> {
 public:
  void Enter(AILogic* owner, int previous) override;
  void Exit(AILogic* /*owner*/, int /*next*/) override {}
  void Update(AILogic* /*owner*/) override {}

  /// A draw from 0 to 99 at most the row's AroundProb: 0 still circles once in a hundred, 99 always.
  bool IsNeedAround(AILogic* owner) const;
  void EnterAroundState(AILogic* owner) const { owner->ChangeState(AISTATE::AROUND_STATE); }
  void EnterAttackState(AILogic* owner) const { owner->ChangeState(AISTATE::ATTACK_STATE); }
};

/// A state that does nothing; no machine holds it.
class BlockAINoAttackState : public FSMState<AILogic> {
 public:
  void Enter(AILogic* /*owner*/, int /*previous*/) override {}
  void Exit(AILogic* /*owner*/, int /*next*/) override {}
  void Update(AILogic* /*owner*/) override {}
};

/// A state that does nothing; no machine holds it.
class FollowState : public FSMState<AILogic> {
 public:
  void Enter(AILogic* /*owner*/, int /*previous*/) override {}
  void Exit(AILogic* /*owner*/, int /*next*/) override {}
  void Update(AILogic* /*owner*/) override {}
};

/// An attacker and a value; kept with the AI, read by nothing.
struct attack_list {
  int64_t id = 0;
  int32_t value = 0;
};
