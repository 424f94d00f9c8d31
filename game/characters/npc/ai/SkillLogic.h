#pragma once
// An NPC's skill runner: starts a skill with its action, queues the skill's up to three effects after their delays,
// applies each when it falls due (a blow, a thrown stone, a fire bomb, a skin flash), sets the cooldown and the hold
// time, and ends the skill once the sender's action has moved on. Effects of a skill that ended normally still
// fire; a break drops them.

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/time/Scheduler.h"
#include "game/core/records/SkillEffInfoData.h"

#include <memory>
#include <vector>

class ActionData;
class CharacterRootCtl;
class EffInfoData;
class SkillData;

enum class SKILL_AREA_TYPE {
  TARGET = 0,
  TARGET_CIRCLE = 1,
  FORWARD_SQUARE = 2,
  FORWARD_FAN = 3,
  BOMB = 4,
  RUSH = 5,
  MISSILE = 6,
  FIREBOMB = 7,
};

class SkillLogic {
 public:
  static constexpr float kLaunchHeight = 2.0f;    // metres above the sender a stone or fire bomb starts
  static constexpr float kAimHeight = 1.6f;       // metres above the target's feet a stone aims
  static constexpr float kMissileSpeed = 25.0f;   // m/s
  static constexpr float kFireBombSpeed = 20.0f;  // m/s

  SkillLogic() = default;

  /// Starts skillId of sender on target; false when it did not start. A running skill is broken for another one
  /// when it may be; the same skill again, or one that may not be broken, is refused without a failure callback.
  bool UseSkill(int skillId, CharacterRootCtl* sender, CharacterRootCtl* target);
  /// The frame step: pending effects count down and fall due; the skill ends once its action is over.
  void UpdateSkill();
  /// Interrupts the running skill: its pending effects are dropped and the sender returns to idle.
  void BreakCurSkill();
  /// Not using a skill and nothing pending; no callbacks.
  void ResetSkillLogic();

  bool IsUsingSkill() const { return mIsUsingSkill; }
  CharacterRootCtl* SkillSender() const { return mSkillSender.Get(); }
  const std::shared_ptr<SkillData>& UsingSkillData() const { return mUsingSkillData; }
  const std::shared_ptr<ActionData>& CurActionData() const { return mCurActionData; }
  const std::vector<SkillEffInfoData>& PendingEffects() const { return mSkillEffectList; }

  /// The points a bomb effect draws in front of the sender (nothing is placed there yet).
  std::vector<engine::Vec3> DrawBombPoints(const EffInfoData& eff) const;

 private:
  void SkillFinished();
  void ApplyEffect(const SkillEffInfoData& entry);
  /// Whether the sender's action player has left the skill's action for anything but its cast clip.
  bool ActionIsOver() const;

  engine::Ref<CharacterRootCtl> mSkillSender;
  bool mIsUsingSkill = false;
  int mLastSkillId = -1;
  std::shared_ptr<SkillData> mUsingSkillData;
  std::shared_ptr<ActionData> mCurActionData;
  engine::TimerHandle handle;
  std::vector<SkillEffInfoData> mSkillEffectList;
  // Bumped by a break or a reset, so an effect loop notices that its list was emptied under it.
  int mListGeneration = 0;
};
