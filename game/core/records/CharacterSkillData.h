#pragma once
// A skill slot of a character, with its cooldown counter.

class CharacterSkillData {
 public:
  explicit CharacterSkillData(int skillID) : ID(skillID) {}
  /// A slot of a skill at a level; an enabled skill takes its unlock level from its row.
  CharacterSkillData(int skillID, int level, int pos, int pos2, bool isDisable);

  float CDTimeCount() const { return cdTimeCount; }
  void SetCDTimeCount(float seconds) { cdTimeCount = seconds; }

  int ID = -1;
  int Level = 0;
  int Index = 0;
  int Index2 = 0;
  int UnlockLevel = 0;
  bool IsDisable = false;

 private:
  float cdTimeCount = 0;  // seconds
};
