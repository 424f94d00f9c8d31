#pragma once
// The title menu's top line: money and the shop badge.
// PENDING: the top line window; while it is absent nothing is redrawn.

class MainSceneTopLineRootLogic {
 public:
  static bool IsActive() { return false; }
  /// Redraws the shop badge.
  static void UpdateShopTip() {}
};
