#pragma once
// An NPC's action player. An action is a row of ActionData naming a clip of the model and how to play it: wrap
// mode, an optional stretched play time, cross-fade times, whether a queued action may cut in and which action
// follows. Actions hand over to their next action shortly before they end, locomotion and death clips restart when
// they stop, a stun or sleep blocks everything but death and knock-down, and delayed actions wait in a queue.

#include "engine/animation/ClipPlayer.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/core/records/PlayAnimationData.h"

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ActionData;
class AnimationFit;
class NPCCtl;

class AnimationLogic : public engine::Component {
 public:
  using OnAnimFinished = std::function<void()>;

  static void Describe(engine::Fields<AnimationLogic>& fields);

  /// Action names by id, without the NPC's prefix.
  static constexpr std::array<const char*, 7> animationName = {"idle",        "run",    "walk", "die",
                                                               "idle_attack", "kaiChe", "idle2"};
  static constexpr const char* idleAction = "idle";
  static constexpr const char* walkAction = "walk";
  static constexpr const char* runAction = "run";
  static constexpr const char* attackRunAction = "run_naQiang";
  static constexpr const char* idleAttackAction = "idle_attack";
  static constexpr const char* dieAction = "die";
  static constexpr const char* knockDownAnimationName = "knockDown";

  /// Finds the clip player and the height fitter on the object or below and keeps the owner; plays an action asked
  /// for before the clip player existed.
  void Init(NPCCtl* owner);
  /// Plays entry id of the name list (no prefix), to its end.
  void PlayAnimation(int id, OnAnimFinished animFinished);
  /// Plays the owner's IndexName_actionName.
  void PlayAnimation(const std::string& actionName, OnAnimFinished animFinished, float duration);
  /// Plays a row; without a clip player a looping or holding row waits for one.
  void PlayAnimation(const std::shared_ptr<ActionData>& actionData, OnAnimFinished animFinished, float duration,
                     float startTime);
  /// Plays the action named exactly actionName from its beginning, even when it plays already.
  void ForcePlayAnimation(const std::string& actionName, OnAnimFinished animFinished = {}, float duration = -1.0f,
                          float startTime = 0.0f);
  /// Queues the owner's IndexName_actionName to be force-played after delayTime seconds.
  void AddPlayAnimationData(const std::string& actionName, float delayTime);
  /// The frame step; the owner calls it before its skill runner.
  void AnimationLogicUpdate();
  /// Goes on with "idle" at once unless the owner is dead.
  void BreakCurAnima();

  const std::shared_ptr<ActionData>& CurActionData() const { return mCurActionData; }
  engine::ClipPlayer* AnimaObj() const { return mAnimation.Get(); }
  const std::string& CurAnimationName() const { return mCurAnimationName; }
  const std::string& NextActionName() const { return mNextActionName; }
  float CurActionCrossOutTime() const { return mCurActionCrossOutTime; }
  float CurAnimationLength() const { return mCurAnimationLength; }
  const std::vector<PlayAnimationData>& PlayAnimationDataList() const { return mPlayAnimationDataList; }
  bool HasFinishCallback() const { return static_cast<bool>(onAnimFinished); }

  /// The cross-fade from prev to cur: the larger of the two given times, the one given, or the default.
  static float GetCrossFadeTime(const ActionData* cur, const ActionData* prev);

 private:
  void StartAction(const std::shared_ptr<ActionData>& actionData, OnAnimFinished animFinished, float duration,
                   float startTime);
  void GoNextAnimation(const std::string& actionName);
  void GoNextAnimation(const std::shared_ptr<ActionData>& actionData);
  bool Blocked(const std::string& clip) const;
  float Now() const;
  void FireFinished();

  engine::Ref<engine::ClipPlayer> mAnimation;
  std::string mCurAnimationName;
  std::string mNextActionName;
  std::shared_ptr<ActionData> mCurActionData;
  std::shared_ptr<ActionData> mPreActionData;
  float mCurActionCrossOutTime = 0.3f;
  float mDuration = -1.0f;
  OnAnimFinished onAnimFinished;
  NPCCtl* owner = nullptr;
  double mCurAnimationStartTime = 0.0;
  float mCurAnimationLength = 0.0f;
  std::shared_ptr<ActionData> mNpcBeforeLoadAction;
  engine::Ref<AnimationFit> mAnimaFitCtl;
  std::vector<PlayAnimationData> mPlayAnimationDataList;
};

/// Raises or lowers the model per clip: clips of AnimNameList and "die" stand at height 0, the others at
/// defaultHight, moved there over the cross-fade.
class AnimationFit : public engine::Component {
 public:
  static void Describe(engine::Fields<AnimationFit>& fields);

  void OnCreate() override;
  void OnFrame() override;
  /// Sets off towards the height of clip name over crossTime seconds.
  void UpdateAnim(const std::string& name, float crossTime);

  float defaultHight = 0.0f;  // metres
  std::vector<std::string> AnimNameList;

 private:
  std::set<std::string> AnimNameDict;
  float mCrossTime = -1.0f;
  float mCountTime = 0.0f;
  engine::Vec3 targetPos{0.0f};
  engine::Vec3 startPos{0.0f};
};
