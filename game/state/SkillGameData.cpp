/*
 * Fills a new skill's counter from its table row; an unknown id leaves it at zero.
 */
#include "game/state/SkillGameData.h"

#include "game/core/tables/DataManager.h"
#include "game/core/tables/SkillData.h"

SkillGameData::SkillGameData(int id) : ID(id) {
  if (auto skill = DataManager::GetSkillDataById(id)) CDTimeCount = skill->CDSecond();
}
