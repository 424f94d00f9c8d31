/*
 * Fills a skill slot; the unlock level stays 0 for id -1, a disabled slot or a skill without a
 * row.
 */
#include "game/core/records/CharacterSkillData.h"

#include "game/core/tables/DataManager.h"
#include "game/core/tables/SkillData.h"

CharacterSkillData::CharacterSkillData(int skillID, int level, int pos, int pos2, bool isDisable)
    : ID(skillID), Level(level), Index(pos), Index2(pos2), IsDisable(isDisable) {
  if (skillID == -1 || isDisable) return;
  if (auto row = DataManager::GetSkillDataById(skillID)) UnlockLevel = row->Locklevel;
}
