#pragma once
// The world map's overlay: energy, home marker, bonus tip and shop badge.
// PENDING: the overlay window; while it is absent nothing is redrawn.

#include "game/ui/UIBase.h"

class ChooseMapBaseRootLogic : public UIBase<ChooseMapBaseRootLogic> {
 public:
  /// Lays the overlay out for the world map.
  // PENDING: the overlay.
  void Reset() {}
  /// Redraws the diamond count.
  // PENDING: the diamond label.
  void UpdateDiamond() {}
  static void UpdateEnergy() {}
  static void ShowHomeTarget() {}
  static void HideHomeTarget() {}
  static void HideTipTarget() {}
  /// Redraws the shop badge.
  static void UpdateShopTip() {}
};
