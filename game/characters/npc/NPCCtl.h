#pragma once
// An NPC on a map: the zombies, the animals and the other survivors. The scene manager puts the loaded model under
// the NPC's object, adds this component (Init runs at once) and resets it from the placing record. Each frame it
// steps its action player and skill runner, tests arrival of the current move, counts skill cooldowns down and its
// hold time. The AI (AILogic) drives it through MoveTo/WalkMoveTo, StopMove, FaceToPub and UseSkill, and listens to
// its hit and skill-finished events; damage arrives through ChangeHpDamage/ChangeHP.

#include "game/characters/CharacterRootCtl.h"
#include "game/core/DelegateDefine.h"
#include "game/ui/TutorialManager.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class NavAgent;
}

class AILogic;
class MainPlayerCtl;
class NpcData;
class NPCInitData;
class SkillData;
class SkillLogic;
class SoundManager;
class UIHpLineLogic;

/// The NPC's animation states; the setter of CurAnimationState plays the matching action.
enum class ANIMATION_STATE { IDLE = 0, RUN = 1, WALK = 2, DIE = 3, IDLE2 = 6, COUNT = 7 };

class NPCCtl : public CharacterRootCtl {
 public:
  /// The arrival of a move order; receives the NPC that arrived.
  using TargetArriveFinsh = std::function<void(NPCCtl* npc)>;
  /// A requested skill has started; receives its id.
  using SkillUseSuccess = std::function<void(int skillId)>;
  using OnSkillFinishedDelegate = std::function<void()>;
  /// Handle of a listener of onBeaton or onSkillFinished, for taking it off again.
  using ListenerId = int;

  static constexpr float kAgentStoppingDistance = 0.8f;  // metres
  static constexpr float kArriveSlack = 0.3f;            // metres short of the stop range that counts as arrived
  static constexpr float kBloodHeight = 1.3f;            // metres above the feet a hit bleeds
  static constexpr float kBloodScatter = 4.0f;           // sideways spread of the blood's direction
  static constexpr int kLootBoxItemId = 9999;            // scene item of a corpse's loot box
  static constexpr int kSoundBeaton = 107;               // zombie hit
  static constexpr int kSoundWalk = 108;                 // zombie walking
  static constexpr int kSoundDie = 109;
  static constexpr int kSoundAttack = 110;
  static constexpr float kVoiceRepeat = 0.25f;    // seconds
  static constexpr float kGroundRecheck = 0.05f;  // metres moved before the ground is looked up again
  static constexpr float kGroundMaxDrop = 0.3f;   // metres the model may be lowered below the walking mesh

  NPCCtl();
  ~NPCCtl() override;

  // ---- component ----
  void OnCreate() override;
  void OnFrame() override;

  // ---- character base ----
  /// NpcData::Radius in metres.
  float Radius() const override;
  /// One-time set-up: action player, skill runner, attributes, navigation agent and AI.
  void Init() override;
  /// The skill has started: agent off, its start callback fired and dropped, the skill no longer ready.
  void OnSkillUseSuccess(int skillId) override;
  /// The skill did not start: its start callback is dropped unfired.
  void OnSkillUseFail(int skillId) override;
  /// Ends the current move (IDLE) and fires the pending arrival callback once, clearing it first.
  void StopMove() override;
  /// Turns at once to face pos on the horizontal plane; nothing for a point straight above or below.
  void FaceToPub(const engine::Vec3& pos) override;
  /// The running skill has ended: agent on, onSkillFinished fired.
  void OnSkillFinished() override;
  /// Every health change: floating number, hit event, bar, death, blood. Nothing once dead.
  void ChangeHP(int newHP, DAMAGE_TYPE type, int param) override;
  /// The defence rule on atk, then ChangeHP.
  void ChangeHpDamage(int atk, int param) override;
  /// Queues IndexName_actionName on the action player after delayTime seconds.
  void AddPlayAnimationData(const std::string& actionName, float delayTime) override;
  /// Force-plays IndexName_stun, then stuns for duration seconds.
  void StunBegin(float duration) override;
  /// Ends the stun; the animation state field becomes IDLE without playing.
  void StunFinish() override;

  // ---- NPC ----
  using Obj::Reset;
  /// Sets the NPC up for the map from its placing record.
  virtual void Reset(const NPCInitData& initData);
  virtual void ChangeIdleState();
  virtual void ChangeRunState();
  /// Runs to pos; nothing while dead, stunned or using a skill. A callback kept from an earlier order is dropped.
  virtual void MoveTo(const engine::Vec3& pos, float stopRange, TargetArriveFinsh arriveFinsh);
  void MoveTo(float x, float y, float z, float stopRange, TargetArriveFinsh arriveFinsh);
  /// Runs to (x, ground height, z).
  void MoveTo(float x, float z, float stopRange, TargetArriveFinsh arriveFinsh);
  /// Walks to pos at AttributeGameData::WalkSpeed; same refusals as MoveTo; a zombie groans.
  void WalkMoveTo(const engine::Vec3& pos, float stopRange, TargetArriveFinsh arriveFinsh);
  /// Dies once: agent off, skill broken, DIE, corpse layer, minimap, loot box, sound, zombie kill counts.
  virtual void OnDie();
  /// Back on its feet with hp at pos.
  virtual void OnRelife(int hp, const engine::Vec3& pos);
  /// Fires onBeaton; a zombie groans.
  virtual void OnBeaton();
  /// The skill is ready again (no duplicates).
  virtual void OnSkillEnable(int skillID);
  /// The skill is no longer ready.
  virtual void OnSkillDisable(int skillID);
  // The health bar does its own showing; the NPC has nothing more over its head.
  virtual void UpdateHeadInfo() {}
  virtual void RefreshHeadInfo() {}
  virtual void Recyle() {}
  /// Uses CurUseSkillId on target when it is in reach (sound 110), otherwise runs towards it.
  virtual void EnterCombat(CharacterRootCtl* target, SkillUseSuccess onSkillUseSuccess);

  /// Enters running: agent at the attribute speed, RUN unless already.
  void StartMove();
  /// Enters walking: agent at the walk speed, WALK.
  void StartWalk();
  /// Drops the pending arrival callback unfired.
  void DisactiveTargetArriveFinish() { targetArriveFinish = nullptr; }
  /// True when a move must be refused: dead, stunned or using a skill.
  bool BeforeMoveCheck() const;
  /// True when no skill may start now: dead, stunned or holding.
  bool BeforeSkillCheck() const;
  /// Within the stop range of target (straight-line distance).
  bool CheckArrive(const engine::Vec3& target) const;
  /// Takes the target of a move: false, and no move, when moving is refused or the NPC is there already (it stops).
  bool TakeTarget(const engine::Vec3& pos, float stopRange, TargetArriveFinsh arriveFinsh);
  /// Whether target is within the skill's reach (horizontal; a TraceDistance of 0 or less always is).
  bool CheckSkillDistance(const SkillData& skillData, const CharacterRootCtl& target) const;
  /// The AI's request to use a skill on the selected target (the player when there is none).
  void UseSkill(int skillId, SkillUseSuccess onSkillUseSuccess);
  /// The character the NPC fights: the player, or none before there is one.
  CharacterRootCtl* ChooseTarget();
  void DisableNavMeshAgent();
  void EnableNavMeshAgent();
  /// The NPC's voice heard from the player: fainter with distance, and the same sound from the same NPC again
  /// within kVoiceRepeat seconds is not doubled (a blow that both hurts and stuns cries out once).
  void PlayVoice(int soundId);
  /// The sound of one of the kind's actions (IndexName_actionName), or -1 when it has none.
  int ActionSound(const std::string& actionName) const;

  ListenerId RegisterOnBeaton(DelegateDefine::NoParamDelegate func);
  void DeRegisterOnBeaton(ListenerId id);
  ListenerId RegisterOnSkillFinished(OnSkillFinishedDelegate func);
  void DeRegisterOnSkillFinished(ListenerId id);

  /// One tutorial callback per NPC; a new one replaces the old.
  void RegisterTutorialEvent(TutorialManager::OnClickTutorialBtn func) { mOnClickTutorialBtn = std::move(func); }
  /// Fires and clears the callback when step is the current tutorial step.
  void CheckTutorialEvent(TUTORIAL_STEP step);
  void ClearTutorialEvent() { mOnClickTutorialBtn = nullptr; }

  // The NPC has nothing of these to show or hide.
  void ActiveHeadInfo() {}
  void DisactiveHeadInfo() {}
  void ActiveIdleAttack() {}
  void DisactiveIdleAttack() {}

  ANIMATION_STATE CurAnimationState() const { return mCurAnimationState; }
  void SetCurAnimationState(ANIMATION_STATE state) { OnSwithAnimState(state); }
  void OnSwithAnimState(ANIMATION_STATE state);

  const engine::Vec3& TargetPos() const { return mTargetPos; }
  float StopRange() const { return mStopRange; }
  SkillLogic* GetSkillLogic() const { return mSkillLogic.get(); }
  AILogic* GetAILogic() const { return mAILogic; }
  void SetAILogic(AILogic* logic) { mAILogic = logic; }
  engine::NavAgent* NavMeshAgent() const { return mNavMeshAgent; }
  CharacterRootCtl* SelectedTarget() const;
  void SetSelectedTarget(CharacterRootCtl* target);
  const std::vector<int>& EnableSkillIDList() const { return mEnableSkillIDList; }
  /// The player controller, fetched again when the kept one is gone.
  MainPlayerCtl* Mainplayer();
  SoundManager* GetSoundManager();
  UIHpLineLogic* HPLine() const;
  bool HasArriveCallback() const { return static_cast<bool>(targetArriveFinish); }
  bool HasSkillUseCallback(int skillId) const { return mSkillUseSuccessDic.count(skillId) > 0; }

  std::shared_ptr<NpcData> CurNpcData;  // the NPC's table row
  engine::Vec3 BornPos{0.0f};           // home point; the AI wanders round it and the flee state moves it

 protected:
  void ChangeWalkState();
  void ChangeDieState();
  /// Plays run (1) or walk (2): the kind's own row when it has one, else the shared one.
  void PlayLocomotion(int id);
  void UpdateMove(float dt);
  void UpdateSkillCD(float dt);
  /// Lowers the model from the walking mesh onto the ground beneath it.
  void KeepOnGround();
  void SpillBlood();

  float mStopRange = 1.0f;  // metres
  float mMoveSpeed = 3.0f;  // m/s: the agent speed at set-up and the arrival snap's step
  engine::Vec3 mTargetPos{0.0f};
  std::unique_ptr<SkillLogic> mSkillLogic;
  AILogic* mAILogic = nullptr;
  engine::NavAgent* mNavMeshAgent = nullptr;
  TargetArriveFinsh targetArriveFinish;
  std::map<int, SkillUseSuccess> mSkillUseSuccessDic;
  std::vector<std::pair<ListenerId, DelegateDefine::NoParamDelegate>> onBeaton;
  std::vector<std::pair<ListenerId, OnSkillFinishedDelegate>> onSkillFinished;
  ListenerId mNextListenerId = 1;
  ANIMATION_STATE mCurAnimationState = ANIMATION_STATE::IDLE;
  engine::Ref<CharacterRootCtl> mSelectedTarget;
  std::vector<int> mEnableSkillIDList;
  engine::Ref<UIHpLineLogic> mHPLine;
  SoundManager* mSoundManager = nullptr;
  TutorialManager::OnClickTutorialBtn mOnClickTutorialBtn;
  engine::Ref<MainPlayerCtl> mMainplayer;
  bool mInitDone = false;
  bool mGroundChecked = false;
  engine::Vec3 mGroundCheckedAt{0.0f};
  int mLastVoice = -1;
  double mLastVoiceTime = -1.0;
};
