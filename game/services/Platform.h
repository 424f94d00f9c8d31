#pragma once
// The bridge to the phone's native services.
// PENDING: the platform bridge; with no daily bonus record no bonus is ever due.

class Platform {
 public:
  /// Today's bonus, 0 to 6, or negative when none is due.
  static int getDailyBonusDay() { return -1; }
  /// Records that today's bonus was taken.
  static void setDailyBounsDay() {}
};
