#pragma once
// An NPC's skill runner: starts a skill on a target, counts its effects down and ends it with its cast action.
// PENDING: the skill runner itself; until it comes no skill starts and nothing is ever in use.

class CharacterRootCtl;

class SkillLogic {
 public:
  /// Forgets the running skill and every pending effect.
  void ResetSkillLogic() { mUsingSkill = false; }
  /// Counts pending effects down and ends the skill once its cast action is over.
  void UpdateSkill() {}
  /// Starts skillId of sender on target; false when it cannot start.
  bool UseSkill(int /*skillId*/, CharacterRootCtl* /*sender*/, CharacterRootCtl* /*target*/) { return false; }
  /// Breaks the running skill; its end reports to the sender's OnSkillFinished.
  void BreakCurSkill() { mUsingSkill = false; }
  bool IsUsingSkill() const { return mUsingSkill; }

 private:
  bool mUsingSkill = false;
};
