#include "game/characters/npc/ai/AIStates.h"

// PENDING: the patrol, attack, circling and flight behaviour; until it comes an NPC's brain stays in its state.
void PatrolState::Enter(AILogic* owner, int /*previous*/) {
  owner->SetReturnBackFlag(false);
  owner->SetOutOffRangeFlag(false);
}
void PatrolState::Update(AILogic* /*owner*/) {}
void PatrolState::Notify(int /*messageID*/, const StateParams& /*messageParams*/) {}
void PatrolState::PickPoint(AILogic* /*owner*/) {}
bool PatrolState::SeesPlayer(AILogic* /*owner*/) { return false; }
void AttackState::Enter(AILogic* /*owner*/, int /*previous*/) {}
void AttackState::Update(AILogic* /*owner*/) {}
void AttackState::Notify(int /*messageID*/, const StateParams& /*messageParams*/) {}
void AttackState::Strike(AILogic* /*owner*/) {}
void AroundState::Enter(AILogic* /*owner*/, int /*previous*/) {}
void AroundState::Update(AILogic* /*owner*/) {}
void AroundState::Notify(int /*messageID*/, const StateParams& /*messageParams*/) {}
void AroundState::PickPoint(AILogic* /*owner*/) {}
void RunAwayState::Enter(AILogic* /*owner*/, int /*previous*/) {}
void RunAwayState::Update(AILogic* /*owner*/) {}
void RunAwayState::Notify(int /*messageID*/, const StateParams& /*messageParams*/) {}
void RunAwayState::PickPoint(AILogic* /*owner*/) {}

float FlatDistance(const engine::Vec3& a, const engine::Vec3& b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}
