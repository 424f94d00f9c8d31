#pragma once
// The world map's overlay: energy, home marker and bonus tip.
// PENDING: the overlay window; while it is absent nothing is redrawn.

class ChooseMapBaseRootLogic {
 public:
  static bool IsActive() { return false; }
  static void UpdateEnergy() {}
  static void ShowHomeTarget() {}
  static void HideHomeTarget() {}
  static void HideTipTarget() {}
};
