/*
 * Binds the column names of the upgrade table to row fields. The columns that hold enum values are
 * bound as plain ints, which the header's accessors cast without a range check.
 */
#include "game/core/tables/UpgradeData.h"

void UpgradeData::Columns(TableColumns<UpgradeData>& c) {
  c.Int("ID", &UpgradeData::ID);
  c.Int("SkillType", &UpgradeData::SkillType);
  c.Int("SkillClass", &UpgradeData::SkillClass);
  c.Int("SubClass", &UpgradeData::SubClass);
  c.Text("SkillName", &UpgradeData::SkillName);
  c.Text("SkillInfo", &UpgradeData::SkillInfo);
  c.Int("Cost", &UpgradeData::Cost);
  c.Int("Effect", &UpgradeData::Effect);
  c.Int("Eff_Value", &UpgradeData::Eff_Value);
  c.Int("UnlockType", &UpgradeData::UnlockType);
  c.Int("UnlockValue", &UpgradeData::UnlockValue);
  c.Text("Skill_Icon", &UpgradeData::Skill_Icon);
}
