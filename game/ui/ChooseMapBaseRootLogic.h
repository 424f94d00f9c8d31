#pragma once
// The world map's overlay: energy, home marker, bonus tip and shop badge.
// PENDING: the overlay window; while it is absent nothing is redrawn.

class ChooseMapBaseRootLogic {
 public:
  static bool IsActive() { return false; }
  static void UpdateEnergy() {}
  static void ShowHomeTarget() {}
  static void HideHomeTarget() {}
  static void HideTipTarget() {}
  /// Redraws the shop badge.
  static void UpdateShopTip() {}
};
