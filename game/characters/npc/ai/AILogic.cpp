/*
 * Runs one NPC's brain: ResetAI loads the row and fills the state machine, OnFrame ticks the
 * current state, and events from the NPC go through Tell to that same state. Both enable flags
 * start false, so frames do nothing until ResetAI has run. The states are shared singletons, which
 * is why each message carries this AILogic as its parameter.
 */
#include "game/characters/npc/ai/AILogic.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/npc/ai/AIStates.h"
#include "game/characters/npc/ai/DecisionState.h"
#include "game/core/Singleton.h"
#include "game/core/tables/AIData.h"
#include "game/core/tables/DataManager.h"

float AINow() { return static_cast<float>(engine::Time::TimeSinceStart()); }

NPCCtl* AILogic::Owner() const { return mOwner.Get(); }

AILogic::~AILogic() {
  // The listeners capture this brain, so they must be gone before it is; mListening shows that the
  // two ids were really handed out.
  if (NPCCtl* owner = mOwner.Get(); owner && mListening) {
    owner->DeRegisterOnBeaton(mBeatonListener);
    owner->DeRegisterOnSkillFinished(mSkillFinishedListener);
  }
}

void AILogic::ResetAI(const std::string& /*ai*/, int aiID, const std::string& pathID) {
  mAiData = DataManager::GetAIDataById(aiID);
  if (!mAiData) engine::Log::Warn(engine::Str("AILogic: no AIData row ", aiID, "; the NPC stands idle"));
  if (!mStateMachine) {
    InitMachine();
  } else {
    mUpdateEnableFlag = true;
  }
  mPathId = pathID;
  if (!mPathId.empty()) mCurPathIndex = 0;
  mStateMachine->AddState(Singleton<::AttackState>::Instance(), static_cast<int>(AISTATE::ATTACK_STATE));
  mAttackState = AISTATE::ATTACK_STATE;
  mStateMachine->AddState(Singleton<AroundState>::Instance(), static_cast<int>(AISTATE::AROUND_STATE));
  mStateMachine->AddState(Singleton<RunAwayState>::Instance(), static_cast<int>(AISTATE::RUNAWAY_STATE));
  ChangeState(AISTATE::PATROL_STATE);
  mEnableActionFlag = true;
}

void AILogic::InitMachine() {
  if (!mOwner) mOwner = GetObject().GetComponent<NPCCtl>();
  mStateMachine = std::make_unique<StateMachine<AILogic>>(this, static_cast<int>(AISTATE::STATE_COUNT));
  mStateMachine->AddState(Singleton<PatrolState>::Instance(), static_cast<int>(AISTATE::PATROL_STATE));
  mStateMachine->AddState(Singleton<DecisionState>::Instance(), static_cast<int>(AISTATE::DECISION_STATE));
  if (NPCCtl* owner = mOwner.Get()) {
    mBeatonListener = owner->RegisterOnBeaton([this] { OnBeaton(); });
    mSkillFinishedListener = owner->RegisterOnSkillFinished([this] { OnSkillFinished(); });
    mListening = true;
  }
  mUpdateEnableFlag = true;
}

void AILogic::ChangeState(int newId) {
  // Recorded before SetState because a state's Enter may call ChangeState again, as DecisionState
  // does; recorded afterwards, the outer id would overwrite the inner one.
  curState = newId;
  if (mStateMachine) mStateMachine->SetState(newId);
}

void AILogic::Tell(AI_EVENT message) {
  if (mStateMachine) mStateMachine->Notify(static_cast<int>(message), StateParams{this});
}

void AILogic::OnBeaton() { Tell(AI_EVENT::ON_BEATON); }

void AILogic::OnSkillFinished() { Tell(AI_EVENT::ON_SKILLFINISHED); }

void AILogic::OnPatrolStateArriveTarget(CharacterRootCtl* /*objCha*/) { mDelayMoveTimeCount = AINow(); }

void AILogic::OnFrame() {
  NPCCtl* owner = mOwner.Get();
  // A missing owner does not stop the tick, as the states check for it themselves.
  if ((owner && owner->IsDie) || !mEnableActionFlag || !mUpdateEnableFlag) return;
  mUpdateIntervalCount += engine::Time::DeltaTime();
  // The slack keeps float sums of whole frames from passing the period a frame early.
  if (mUpdateIntervalCount <= mUpdateInterval + kTickSlack) return;
  // Starts again from zero, so the excess is not carried over: with frames of 0.15 s the tick
  // comes at 0.30 s and the next one 0.30 s later.
  mUpdateIntervalCount = 0.0f;
  if (mStateMachine && mStateMachine->CurrentState()) {
    mStateMachine->Update();
  } else {
    ChangeState(AISTATE::PATROL_STATE);
  }
}
