#pragma once
// One row of the skill upgrade window: the upgrade, how far its class goes and whether it can be bought yet.

#include <memory>

class UpgradeData;
class PlayerDataManager;

class PlayerUpgradeTempData {
 public:
  /// Locks a row until its level is reached or the upgrade it needs is bought.
  void UpdateLock(const PlayerDataManager& player);

  std::shared_ptr<UpgradeData> data;
  int maxLv = 0;
  bool isFinish = false;
  bool isLock = false;
};
