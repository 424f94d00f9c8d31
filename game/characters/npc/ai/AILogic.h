#pragma once
// An NPC's brain: a small state machine over the shared AI states, ticked five times a second of game time, with
// the values of this one NPC that the shared states read and write. The NPC's hit and skill-finished events reach
// the current state at once, between ticks too. The target of every NPC is the player.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/core/StateMachine.h"

#include <memory>
#include <string>

class AIData;
class NPCCtl;
class CharacterRootCtl;

enum class AISTATE {
  PATROL_STATE = 0,
  ATTACK_STATE = 1,
  AROUND_STATE = 2,
  DECISION_STATE = 3,
  RUNAWAY_STATE = 4,
  STATE_COUNT = 5,
};

/// What the NPC tells its current state; the parameter list holds the AILogic itself.
enum class AI_EVENT {
  ON_BEATON = 0,
  ON_SKILLFINISHED = 1,
};

class AILogic : public engine::Component {
 public:
  static constexpr float kUpdateInterval = 0.2f;  // seconds of game time between ticks
  static constexpr float kChaseTime = 2.0f;       // seconds an out-of-range NPC fights on
  static constexpr float kTickSlack = 1e-4f;      // seconds

  ~AILogic() override;

  /// (Re)starts the brain for an NPC: its AIData row, the shared states, and Patrol. ai is not used; pathID names
  /// a patrol path (the NPCs pass none).
  void ResetAI(const std::string& ai, int aiID, const std::string& pathID);
  /// Records the id and switches the machine to it.
  void ChangeState(int newId);
  void ChangeState(AISTATE newId) { ChangeState(static_cast<int>(newId)); }

  /// Hit and skill-finished listeners: they tell the current state.
  void OnBeaton();
  void OnSkillFinished();
  /// Arrival of a flight move: the time stamp becomes now.
  void OnPatrolStateArriveTarget(CharacterRootCtl* objCha);
  bool IsHavePath() const { return !mPathId.empty(); }

  /// The tick; the engine runs it every frame.
  void OnFrame() override;

  // ---- what the shared states read and write ----
  NPCCtl* Owner() const;
  int CurState() const { return curState; }
  StateMachine<AILogic>* GetStateMachine() const { return mStateMachine.get(); }
  AISTATE AttackState() const { return mAttackState; }
  const std::shared_ptr<AIData>& AiData() const { return mAiData; }
  float DelayMoveTimeCount() const { return mDelayMoveTimeCount; }
  void SetDelayMoveTimeCount(float time) { mDelayMoveTimeCount = time; }
  bool OutOffRangeFlag() const { return mOutOffRangeFlag; }
  void SetOutOffRangeFlag(bool flag) { mOutOffRangeFlag = flag; }
  bool ReturnBackFlag() const { return mReturnBackFlag; }
  void SetReturnBackFlag(bool flag) { mReturnBackFlag = flag; }
  float StartChaseTime() const { return mStartChaseTime; }
  void SetStartChaseTime(float time) { mStartChaseTime = time; }
  float ChaseTime() const { return mChaseTime; }
  float AroundTime() const { return mAroundTime; }
  void SetAroundTime(float seconds) { mAroundTime = seconds; }
  float EnterAroundStateTime() const { return mEnterAroundStateTime; }
  void SetEnterAroundStateTime(float time) { mEnterAroundStateTime = time; }
  float ActionTime() const { return mActionTime; }
  void SetActionTime(float seconds) { mActionTime = seconds; }
  float EnterAttackStateTime() const { return mEnterAttackStateTime; }
  void SetEnterAttackStateTime(float time) { mEnterAttackStateTime = time; }
  const std::string& PathId() const { return mPathId; }
  int CurPathIndex() const { return mCurPathIndex; }
  void SetCurPathIndex(int index) { mCurPathIndex = index; }
  int CurUseSkillID() const { return mCurUseSkillID; }
  void SetCurUseSkillID(int id) { mCurUseSkillID = id; }
  bool UpdateEnableFlag() const { return mUpdateEnableFlag; }
  bool EnableActionFlag() const { return mEnableActionFlag; }

 private:
  void InitMachine();
  void Tell(AI_EVENT message);

  engine::Ref<NPCCtl> mOwner;
  int curState = -1;
  std::unique_ptr<StateMachine<AILogic>> mStateMachine;
  AISTATE mAttackState = AISTATE::ATTACK_STATE;
  float mDelayMoveTimeCount = 1.0f;  // game time of the last patrol pick or flight arrival; -1 or 0: none
  bool mOutOffRangeFlag = false;
  bool mReturnBackFlag = false;
  float mStartChaseTime = 0.0f;
  float mChaseTime = kChaseTime;
  float mUpdateIntervalCount = 0.0f;
  float mUpdateInterval = kUpdateInterval;
  bool mUpdateEnableFlag = false;
  bool mEnableActionFlag = false;
  std::shared_ptr<AIData> mAiData;
  float mAroundTime = 0.0f;
  float mEnterAroundStateTime = 0.0f;
  float mActionTime = 0.0f;
  float mEnterAttackStateTime = 0.0f;
  std::string mPathId;
  int mCurPathIndex = 0;
  int mCurUseSkillID = -1;
  bool mListening = false;
  int mBeatonListener = 0;
  int mSkillFinishedListener = 0;
};

/// Game time in seconds, the clock of every AI time stamp.
float AINow();
