#pragma once
// The hand workshop window: what the player makes by hand or at the item workshop.
// PENDING: the window itself; while it is absent the item workshop opens nothing.

#include "game/core/SingletonVireo.h"

#include <memory>

class BuildingData;

class PackWorkShopRootLogic : public SingletonVireo<PackWorkShopRootLogic> {
 public:
  /// Opens on a building's recipes with the camera aimed at a point.
  // PENDING: the recipes, the camera and the pause.
  void Reset(const std::shared_ptr<BuildingData>& /*curData*/, engine::Object* /*camTargetTrans*/) {}
  /// Redraws the money the window shows.
  // PENDING: the money labels.
  void UpdateMoney() {}
};
