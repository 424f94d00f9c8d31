#pragma once
// The wall clock of every persistent timer and the time texts of the windows. Stamps are whole seconds of the local
// date and time since the start of year 1, read once per frame so that every timer of a frame sees the same second.

#include <cstdint>
#include <string>

class TimeTools {
 public:
  static constexpr int64_t HOUR = 3600;  // seconds
  static constexpr int64_t DAY = 86400;  // seconds

  /// The current wall-clock second; the same value for every call within one frame.
  static int64_t GetCurSystemTimeTicks();
  /// "mm:ss"; minutes are not capped, and a negative count gives negative parts (-5 gives "00:-05").
  static std::string GetMinSecStr(int64_t seconds);
  /// "hh:mm:ss" with hours not capped at 24; "0:0:0" for a negative count.
  static std::string GetFullTimeStr(int64_t seconds);
  /// "Day{n} 6AM" and so on, four quarters to a day; "" for a negative value.
  static std::string GetDayTimeStr(int dayTime);
};
