/*
 * Holds the behaviour of the shared Patrol, Attack, Around and RunAway states. Patrol leads to
 * Attack when the player is seen, or to Attack or RunAway when the NPC is hit; Attack hands over
 * to Decision, which picks Attack or Around. OutOffRangeFlag, ReturnBackFlag and StartChaseTime on
 * the AILogic carry a chase across Attack and Around, and lead back to Patrol once the NPC is
 * home. The states keep no lasting data of a single NPC, so anything that must survive a call
 * belongs on the AILogic or the NPCCtl.
 */
#include "game/characters/npc/ai/AIStates.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Scheduler.h"
#include "game/characters/AreaCheckTool.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/npc/ai/SkillLogic.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameEnums.h"
#include "game/core/Singleton.h"
#include "game/core/tables/AIData.h"
#include "game/core/util/RandomTools.h"

#include <cmath>

namespace {

// The pointer form of any_cast gives null for a parameter of another type instead of throwing, so
// a message without a brain ends as a null owner, which each Notify ignores.
AILogic* OwnerOf(const StateParams& params) {
  if (params.empty()) return nullptr;
  const auto* owner = std::any_cast<AILogic*>(&params[0]);
  return owner ? *owner : nullptr;
}

/// The point itself when it lies on the mesh, otherwise where a walk over the mesh from `from` towards it stops.
engine::Vec3 ReachablePoint(const engine::Vec3& from, const engine::Vec3& point) {
  engine::Navigation* navigation = engine::Navigation::Current();
  // With no mesh to test against, the point is returned unchecked.
  if (!navigation || !navigation->HasMesh()) return point;
  engine::Vec3 nearest;
  if (navigation->SamplePosition(point, nearest)) return point;
  engine::Vec3 stop = from;
  navigation->Raycast(from, point, stop);
  return stop;
}

// Turning (0, 0, 1) by 90 degrees gives x = sin 90 = 1 and z = cos 90 = 0, so forward becomes
// right; the height component is kept.
engine::Vec3 TurnAboutUp(const engine::Vec3& v, float degrees) {
  float r = glm::radians(degrees);
  // A turn to the right (clockwise seen from above) for positive angles, as the transforms turn.
  return {v.x * std::cos(r) + v.z * std::sin(r), v.y, -v.x * std::sin(r) + v.z * std::cos(r)};
}

float StoppingDistance(const NPCCtl& npc) {
  engine::NavAgent* agent = npc.NavMeshAgent();
  return agent ? agent->StoppingDistance() : NPCCtl::kAgentStoppingDistance;
}

// The agent may halt anywhere inside its stopping distance, so home is a circle and not a point: a
// stopping distance of 1 with a slack of 0.5 accepts anything nearer than 1.5 m, height ignored.
bool NearHome(const NPCCtl& npc, float slack) {
  return FlatDistance(npc.Position(), npc.BornPos) < StoppingDistance(npc) + slack;
}

void WalkHome(NPCCtl& npc, float stopRange) {
  npc.StopMove();
  npc.WalkMoveTo(npc.BornPos, stopRange, nullptr);
}

int FirstUsableSkill(const NPCCtl& npc) {
  const auto& list = npc.EnableSkillIDList();
  return list.empty() ? -1 : list.front();
}

// The shared state can outlast a player object, so the lookup is repeated whenever the kept
// reference is empty.
MainPlayerCtl* KeptPlayer(engine::Ref<MainPlayerCtl>& kept) {
  if (!kept) kept = ObjManager::MainPlayer();
  return kept.Get();
}

}  // namespace

float FlatDistance(const engine::Vec3& a, const engine::Vec3& b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

// ---- Patrol ----

void PatrolState::Enter(AILogic* owner, int /*previous*/) {
  owner->SetReturnBackFlag(false);
  owner->SetOutOffRangeFlag(false);
  PickPoint(owner);
}

void PatrolState::PickPoint(AILogic* owner) {
  NPCCtl* npc = owner->Owner();
  const auto& row = owner->AiData();
  if (!npc || !row || row->PATROL_Type() != PATROL_TYPE::CIRCLE) return;
  float r = row->PatrolDistanceMeter();
  // The two draws span a square, not a circle: with r = 5 a corner lies about 7.07 m from home.
  float x = RandomTools::Range(-r, r);
  float z = RandomTools::Range(-r, r);
  // The walk over the mesh is measured from home rather than from where the NPC stands, so a
  // blocked pick ends on the home side of the obstacle.
  mTarget = ReachablePoint(npc->BornPos, npc->BornPos + engine::Vec3(x, 0.0f, z));
  npc->WalkMoveTo(mTarget, kStopRange, nullptr);
  owner->SetDelayMoveTimeCount(AINow());
}

void PatrolState::Update(AILogic* owner) {
  NPCCtl* npc = owner->Owner();
  if (!npc || npc->IsDie || !owner->AiData()) return;
  float now = AINow();
  // A stamp of zero or less switches the repicking off; RunAwayState leaves -1 behind, and
  // PickPoint turns it on again for circling rows.
  if (owner->DelayMoveTimeCount() > 0.0f && now - owner->DelayMoveTimeCount() > kRepickTime) {
    // Stamped here as well because PickPoint returns early, without a stamp, for rows that do not
    // circle; otherwise they would try again on every tick.
    owner->SetDelayMoveTimeCount(now);
    PickPoint(owner);
  }
  // The view test comes last, so only rows with LockType 1 pay for the sector check and the ray.
  if (owner->AiData()->LockType == 1 && SeesPlayer(owner)) owner->ChangeState(owner->AttackState());
}

bool PatrolState::SeesPlayer(AILogic* owner) {
  NPCCtl* npc = owner->Owner();
  MainPlayerCtl* player = KeptPlayer(mMainPlayer);
  if (!npc || !player || player->IsDie) return false;
  const AIData& row = *owner->AiData();
  float reach = row.LockDistanceMeter();
  engine::Vec3 target = player->Position();
  // The cheap sector test runs first and spares the ray for players out of reach or outside the
  // angle.
  if (!AreaCheckTool::CheckInSector(target, npc->GetObject(), reach, static_cast<float>(row.LockAngle))) return false;
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  if (!physics) return false;
  engine::Vec3 direction = target - npc->Position();
  // Leaves out the NPC layer, so neither this NPC's own collider nor another NPC on that layer
  // blocks the view.
  uint32_t mask = ~(1u << static_cast<int>(LAYER_DEFINE::NPC));
  engine::RaycastHit hit;
  // The direction runs from feet to feet while the start is raised, so on level ground the ray
  // stays 1.5 m up and obstacles lower than that hide nobody.
  if (!physics->Raycast(npc->Position() + engine::Vec3(0.0f, kEyeHeight, 0.0f), direction, reach, mask, hit))
    return false;
  engine::Object* seen = hit.collider ? &hit.collider->GetObject() : hit.object.Get();
  // Whatever else the ray reports counts as cover, so a wall hit in front of the player ends in
  // false.
  return seen && seen->Layer() == static_cast<int>(LAYER_DEFINE::MAINPLAYER);
}

void PatrolState::Notify(int messageID, const StateParams& messageParams) {
  AILogic* owner = OwnerOf(messageParams);
  if (!owner || messageID != static_cast<int>(AI_EVENT::ON_BEATON)) return;
  // Only LockType 2 runs; every other row fights back when hit, including those that do not attack
  // on sight.
  bool flees = owner->AiData() && owner->AiData()->LockType == 2;
  owner->ChangeState(flees ? AISTATE::RUNAWAY_STATE : owner->AttackState());
}

// ---- Attack ----

void AttackState::Enter(AILogic* owner, int /*previous*/) {
  // OutOffRangeFlag is deliberately not cleared with this one: a chase already begun keeps its
  // start time through a detour to Decision or Around. PatrolState's Enter is what clears both.
  owner->SetReturnBackFlag(false);
  NPCCtl* npc = owner->Owner();
  owner->SetCurUseSkillID(npc ? FirstUsableSkill(*npc) : -1);
  const auto& row = owner->AiData();
  // The row holds milliseconds, so a draw of 1500 gives 1.5 s of attacking; without a row the time
  // is zero.
  owner->SetActionTime(row ? RandomTools::Range(row->ActionMinTime, row->ActionMaxTime) / 1000.0f : 0.0f);
  owner->SetEnterAttackStateTime(AINow());
}

void AttackState::Update(AILogic* owner) {
  NPCCtl* npc = owner->Owner();
  const auto& row = owner->AiData();
  if (!npc || npc->IsDie || !row) return;
  SkillLogic* skills = npc->GetSkillLogic();
  // Nothing is decided while a skill runs, so the action time can overrun until that skill ends.
  if (skills && skills->IsUsingSkill()) return;
  float now = AINow();
  if (now - owner->EnterAttackStateTime() > owner->ActionTime()) {
    owner->ChangeState(AISTATE::DECISION_STATE);
    return;
  }
  // A positive ReturnDistance ties the NPC to its home in stages, one per tick: strike while
  // inside, note the overrun, strike on for ChaseTime, walk home, then patrol on arrival. If the
  // overrun is noted at 10 s and ChaseTime is 2 s, strikes stop at 12 s, unless the action time
  // runs out first and leads to Decision.
  if (row->ReturnDistance > 0) {
    if (!owner->OutOffRangeFlag()) {
      if (FlatDistance(npc->Position(), npc->BornPos) > row->ReturnDistanceMeter()) {
        owner->SetOutOffRangeFlag(true);
        owner->SetStartChaseTime(now);
      } else {
        Strike(owner);
      }
    } else if (!owner->ReturnBackFlag()) {
      if (now - owner->StartChaseTime() < owner->ChaseTime()) {
        Strike(owner);
      } else if (!npc->BeforeMoveCheck()) {
        WalkHome(*npc, kStopRange);
        owner->SetReturnBackFlag(true);
      }
    } else if (NearHome(*npc, kHomeSlack)) {
      owner->ChangeState(AISTATE::PATROL_STATE);
    }
    return;
  }
  // Rows without a positive return distance fight with no limit, and take the first usable skill
  // afresh each tick instead of the one chosen on entry.
  int skill = FirstUsableSkill(*npc);
  if (skill == -1) {
    owner->ChangeState(AISTATE::DECISION_STATE);
    return;
  }
  if (!npc->ChooseTarget()) return;
  npc->UseSkill(skill, nullptr);
}

void AttackState::Strike(AILogic* owner) {
  NPCCtl* npc = owner->Owner();
  SkillLogic* skills = npc->GetSkillLogic();
  if (skills && skills->IsUsingSkill()) return;
  // Enter may have found no usable skill, so the choice is made again here; if there is still
  // none, the NPC waits for the action time to run out.
  if (owner->CurUseSkillID() == -1) owner->SetCurUseSkillID(FirstUsableSkill(*npc));
  if (owner->CurUseSkillID() == -1) return;
  npc->UseSkill(owner->CurUseSkillID(), nullptr);
  // Looked at after the attempt: no selected target by now means there is nobody to fight, so the
  // NPC gives up and goes home even if it never left its range.
  if (npc->SelectedTarget()) return;
  owner->SetOutOffRangeFlag(true);
  if (npc->BeforeMoveCheck()) {
    // The walk cannot start yet, so the chase is dated back to look already over: at 30 s with a
    // ChaseTime of 2 s the start becomes 28, and Update's test 30 - 28 < 2 fails. Update then
    // sends the NPC home as soon as BeforeMoveCheck allows.
    owner->SetStartChaseTime(AINow() - owner->ChaseTime());
  } else {
    owner->SetReturnBackFlag(true);
    WalkHome(*npc, kStopRange);
  }
}

void AttackState::Notify(int messageID, const StateParams& messageParams) {
  AILogic* owner = OwnerOf(messageParams);
  if (!owner) return;
  if (messageID == static_cast<int>(AI_EVENT::ON_SKILLFINISHED)) {
    // A finished skill ends the spell of attacking at once, whatever action time is left.
    owner->ChangeState(AISTATE::DECISION_STATE);
  } else if (messageID == static_cast<int>(AI_EVENT::ON_BEATON)) {
    // A hit calls off the walk home and grants a full ChaseTime again; OutOffRangeFlag stays set,
    // so the NPC still goes home when that runs out.
    owner->SetReturnBackFlag(false);
    owner->SetStartChaseTime(AINow());
  }
}

// ---- Around ----

void AroundState::Enter(AILogic* owner, int /*previous*/) {
  owner->SetEnterAroundStateTime(AINow());
  const auto& row = owner->AiData();
  owner->SetAroundTime(row ? RandomTools::Range(row->AroundTimeMin, row->AroundTimeMax) / 1000.0f : 0.0f);
  // The action time can run out during the walk home and lead here through Decision, so an NPC on
  // its way back keeps going instead of circling.
  if (!owner->ReturnBackFlag()) {
    PickPoint(owner);
  } else if (NPCCtl* npc = owner->Owner()) {
    WalkHome(*npc, kStopRange);
  }
}

void AroundState::PickPoint(AILogic* owner) {
  NPCCtl* npc = owner->Owner();
  const auto& row = owner->AiData();
  if (!npc || !row) return;
  CharacterRootCtl* target = npc->SelectedTarget();
  if (!target) return;
  // The row holds centimetres: a draw of 300 gives a circle of 3 m.
  float distance = RandomTools::Range(row->AroundMinDistance, row->AroundMaxDistance) / 100.0f;
  float angle = static_cast<float>(RandomTools::Range(row->AroundMinAngel, row->AroundMaxAngel));
  engine::Vec3 from = target->Position();
  // The angle counts from the way the target faces, so 0 is in front of it and 180 behind.
  engine::Vec3 point = from + TurnAboutUp(target->GetObject().Forward(), angle) * distance;
  npc->MoveTo(ReachablePoint(from, point), kStopRange, nullptr);
}

void AroundState::Update(AILogic* owner) {
  NPCCtl* npc = owner->Owner();
  const auto& row = owner->AiData();
  if (!npc || npc->IsDie || !row) return;
  float now = AINow();
  // Going home comes before everything else; the remaining circling time no longer matters.
  if (owner->OutOffRangeFlag() && owner->ReturnBackFlag()) {
    if (NearHome(*npc, kHomeSlack)) owner->ChangeState(AISTATE::PATROL_STATE);
    return;
  }
  if (owner->OutOffRangeFlag()) {
    if (now - owner->StartChaseTime() < owner->ChaseTime()) {
      // While the chase lasts, an NPC out of range fights rather than circles.
      owner->ChangeState(owner->AttackState());
    } else if (!npc->BeforeMoveCheck()) {
      WalkHome(*npc, kStopRange);
      owner->SetReturnBackFlag(true);
    }
    return;
  }
  if (row->ReturnDistance >= 0 && FlatDistance(npc->Position(), npc->BornPos) > row->ReturnDistanceMeter()) {
    // Only notes the overrun; the next tick finds a fresh chase in the branch above and goes to
    // Attack.
    owner->SetOutOffRangeFlag(true);
    owner->SetStartChaseTime(now);
    return;
  }
  if (now - owner->EnterAroundStateTime() < owner->AroundTime()) {
    // A new point is picked only once the last move has ended, so the NPC strings several moves
    // together until its time is up.
    if (!npc->IsMoving()) PickPoint(owner);
  } else {
    owner->ChangeState(owner->AttackState());
  }
}

void AroundState::Notify(int messageID, const StateParams& messageParams) {
  AILogic* owner = OwnerOf(messageParams);
  if (!owner || messageID != static_cast<int>(AI_EVENT::ON_BEATON)) return;
  // Outside its range, a hit turns the NPC round: with the flag cleared and the chase fresh, the
  // next Update goes back to Attack.
  owner->SetReturnBackFlag(false);
  owner->SetStartChaseTime(AINow());
}

// ---- RunAway ----

void RunAwayState::Enter(AILogic* owner, int /*previous*/) {
  NPCCtl* npc = owner->Owner();
  if (!npc) return;
  npc->StopMove();
  engine::Ref<AILogic> brain(owner);
  // The timer outlives the state; a brain or NPC gone by then is skipped, a dead NPC refuses the move.
  engine::Scheduler::Instance().AddTimer(kFleeDelay, [brain] {
    if (AILogic* live = brain.Get()) Singleton<RunAwayState>::Instance()->PickPoint(live);
  });
}

void RunAwayState::PickPoint(AILogic* owner) {
  NPCCtl* npc = owner->Owner();
  if (!npc) return;
  // Each axis is drawn in whole metres: 3 and -4 give a point 5 m away.
  int a = RandomTools::Range(-kFleeReach, kFleeReach);
  int b = RandomTools::Range(-kFleeReach, kFleeReach);
  engine::Vec3 candidate = npc->Position() + engine::Vec3(static_cast<float>(a), 0.0f, static_cast<float>(b));
  mTarget = ReachablePoint(npc->BornPos, candidate);
  engine::Ref<AILogic> brain(owner);
  npc->MoveTo(mTarget, kStopRange, [brain](NPCCtl* arrived) {
    // Arrival renews the stamp, so Update counts the settling time from the end of the run.
    if (AILogic* live = brain.Get()) live->OnPatrolStateArriveTarget(arrived);
  });
}

void RunAwayState::Update(AILogic* owner) {
  NPCCtl* npc = owner->Owner();
  if (!npc || npc->IsDie || owner->DelayMoveTimeCount() <= 0.0f) return;
  if (AINow() - owner->DelayMoveTimeCount() > kSettleTime) {
    // Spends the stamp, so the old flight time cannot set off a repick in Patrol.
    owner->SetDelayMoveTimeCount(-1.0f);
    // The NPC settles where its flight ended. The new home must be set before the change of state,
    // because PatrolState's Enter picks its first point round BornPos.
    npc->BornPos = npc->Position();
    owner->ChangeState(AISTATE::PATROL_STATE);
  }
}

void RunAwayState::Notify(int messageID, const StateParams& messageParams) {
  AILogic* owner = OwnerOf(messageParams);
  if (!owner || messageID != static_cast<int>(AI_EVENT::ON_BEATON)) return;
  // A further hit restarts the settling time and sends the NPC off at once, without the delay of
  // the first flight.
  owner->SetDelayMoveTimeCount(AINow());
  PickPoint(owner);
}
