#pragma once
// A row of table UpgradeData: a permanent skill upgrade bought with gold.

#include "game/core/GameEnums.h"
#include "game/core/tables/TableColumns.h"

#include <string>

class UpgradeData {
 public:
  static constexpr const char* kTableName = "UpgradeData";
  static void Columns(TableColumns<UpgradeData>& columns);

  int ID = -1;
  int SkillType = 0, SkillClass = 0, SubClass = 0;
  std::string SkillName, SkillInfo;
  int Cost = 0;    // gold
  int Effect = 0;  // ATTRIBUTE_TYPE raised
  int Eff_Value = 0;
  int UnlockType = 0;   // SKILL_UNLOCK_TYPE
  int UnlockValue = 0;  // the level, or the upgrade bought first
  std::string Skill_Icon;

  ATTRIBUTE_TYPE EffectTypeE() const { return static_cast<ATTRIBUTE_TYPE>(Effect); }
  SKILL_UNLOCK_TYPE UnlockTypeE() const { return static_cast<SKILL_UNLOCK_TYPE>(UnlockType); }
};
