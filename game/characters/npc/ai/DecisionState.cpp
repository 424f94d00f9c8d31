/*
 * Moves straight on to Attack or Around from inside Enter; circling is possible only when the NPC
 * comes from its attack state and has an AIData row.
 */
#include "game/characters/npc/ai/DecisionState.h"

#include "game/core/tables/AIData.h"
#include "game/core/util/RandomTools.h"

void DecisionState::Enter(AILogic* owner, int previous) {
  if (!owner) return;
  if (previous == static_cast<int>(owner->AttackState()) && IsNeedAround(owner)) {
    EnterAroundState(owner);
  } else {
    EnterAttackState(owner);
  }
}

bool DecisionState::IsNeedAround(AILogic* owner) const {
  int draw = RandomTools::Range(0, 100);
  const auto& row = owner->AiData();
  return row && draw <= row->AroundProb;
}
