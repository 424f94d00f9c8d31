#pragma once
// The full-screen overlays of low health, poison and cold.
// PENDING: the overlay window; while it is absent nothing is shown or closed.

class BloodRootLogic {
 public:
  static bool IsActive() { return false; }
  /// Shows the poison overlay, opening the window first when it is not active.
  static void OpenPoison() {}
  static void ClosePoison() {}
  static void CloseCold() {}
  static void CloseBlood() {}
};
