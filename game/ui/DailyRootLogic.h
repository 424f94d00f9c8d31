#pragma once
// The daily-reward window.
// PENDING: the window itself; only its template name and its lay-out call are here.

class DailyRootLogic {
 public:
  static constexpr const char* kName = "DailyRoot";

  /// Lays the window out for today's bonus day.
  void Reset() {}
};
