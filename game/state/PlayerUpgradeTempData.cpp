/*
 * Works out whether an upgrade row is locked, from the player's level or the list of bought
 * upgrades.
 */
#include "game/state/PlayerUpgradeTempData.h"

#include "game/core/tables/UpgradeData.h"
#include "game/state/PlayerDataManager.h"

#include <algorithm>

// Any other unlock type, or a missing row, leaves isLock unchanged.
void PlayerUpgradeTempData::UpdateLock(const PlayerDataManager& player) {
  if (!data) return;
  if (data->UnlockTypeE() == SKILL_UNLOCK_TYPE::LEVEL) {
    isLock = player.Level() < data->UnlockValue;
  } else if (data->UnlockTypeE() == SKILL_UNLOCK_TYPE::SKILL) {
    auto& bought = player.PlayerUpgradeDataList;
    isLock = std::find(bought.begin(), bought.end(), data->UnlockValue) == bought.end();
  }
}
