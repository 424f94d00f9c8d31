#pragma once
// The item workshop window.
// PENDING: the workshop window; only its recipe availability is asked of it, and with no window no recipe is
// offered as new.

#include "game/core/SingletonVireo.h"

#include <memory>
#include <vector>

class BuildingData;

class WorkShopRootLogic : public SingletonVireo<WorkShopRootLogic> {
 public:
  /// Of the recipe ids, those unlocked and not yet looked at.
  // PENDING: the unlock rule of the recipes.
  static std::vector<int> GetEnableItemIdList(const std::vector<int>& /*itemIds*/) { return {}; }
  /// Opens on a building's recipes with the camera aimed at a point.
  // PENDING: the recipes, the camera and the pause.
  void Reset(const std::shared_ptr<BuildingData>& /*curData*/, engine::Object* /*camTargetTrans*/) {}
  /// Redraws the money the window shows.
  // PENDING: the money labels.
  void UpdateMoney() {}
};
