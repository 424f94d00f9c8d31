#pragma once
// The cooldown counter of one skill of a character; a new one starts with its full cooldown.

class SkillGameData {
 public:
  explicit SkillGameData(int id);

  int ID = 0;
  float CDTimeCount = 0.0f;  // seconds left
};
