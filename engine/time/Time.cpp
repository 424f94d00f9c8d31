/*
 * Keeps the engine's clocks in one file-wide state that BeginStep rewrites each step and the
 * getters read. Game time is counted in fixed steps, while real and wall time are taken from the
 * host's values, so code within one step sees one moment. Wall time is shifted to local time since
 * 0001-01-01 as it comes in. The calendar helpers work on such counts by day arithmetic alone and
 * don't touch the state.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
Time::State gState;

// Days from 0001-01-01 to a civil date, proleptic Gregorian.
int64_t DaysBefore(int64_t year) {
  // Each earlier year adds 365 days plus any leap day: for 1970 that is 1969 * 365 + 492 - 19 + 4
  // = 719162.
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}
bool IsLeap(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kMillisecondsPerDay = kSecondsPerDay * 1000;

// Plain division truncates towards zero; this rounds down, so second -1 falls in day -1, not day
// 0.
int64_t FloorDivide(int64_t value, int64_t by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

struct CivilDate {
  int64_t year;
  int month, day;  // 1..12, 1..31
};

// The civil date of a day counted from 0001-01-01 (day 0), proleptic Gregorian.
CivilDate DateOfDay(int64_t days) {
  static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // No year is longer than 366 days, so the guess is never past the true year and the loop climbs
  // the rest: day 719162 starts at 1964 and ends at 1970.
  int64_t year = std::max<int64_t>(1, days / 366);
  while (DaysBefore(year + 1) <= days) ++year;
  while (year > 1 && DaysBefore(year) > days) --year;
  int64_t left = days - DaysBefore(year);
  int month = 0;
  // December takes whatever is left, untested. With 59 left in a leap year, January leaves 28,
  // which is under 29, so the date is 29 February.
  for (; month < 11; ++month) {
    int length = kDaysInMonth[month] + (month == 1 && IsLeap(year) ? 1 : 0);
    if (left < length) break;
    left -= length;
  }
  return {year, month + 1, static_cast<int>(left) + 1};
}
}  // namespace

float Time::DeltaTime() { return kStep * gState.timeScale; }
double Time::TimeSinceStart() { return gState.scaledTime; }
double Time::UnscaledTime() { return gState.unscaledTime; }
double Time::RealTimeSinceStartup() { return gState.realTime; }
float Time::TimeScale() { return gState.timeScale; }
void Time::SetTimeScale(float scale) { gState.timeScale = std::max(0.0f, scale); }
int64_t Time::FrameCount() { return gState.frameCount; }
int64_t Time::WallSeconds() {
  // Floor division, so that a moment before year 1 (never in practice) still rounds down.
  int64_t ms = gState.wallMilliseconds;
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
int64_t Time::WallMilliseconds() { return gState.wallMilliseconds; }
int64_t Time::ZoneOffsetSeconds() { return gState.zoneOffset; }

int Time::LocalDayOfYear() { return DayOfYear(WallSeconds()); }

int Time::DayOfYear(int64_t wallSeconds) {
  int64_t days = FloorDivide(wallSeconds, kSecondsPerDay);  // days since 0001-01-01
  int64_t year = std::max<int64_t>(1, days / 366);
  while (DaysBefore(year + 1) <= days) ++year;
  while (year > 1 && DaysBefore(year) > days) --year;
  int64_t dayOfYear = days - DaysBefore(year) + 1;
  // A moment before year 1 gives a day below 1, which becomes 1 here.
  return static_cast<int>(std::clamp<int64_t>(dayOfYear, 1, IsLeap(year) ? 366 : 365));
}

std::string Time::FormatWall(int64_t wallMilliseconds) {
  int64_t days = FloorDivide(wallMilliseconds, kMillisecondsPerDay);
  int64_t ofDay = wallMilliseconds - days * kMillisecondsPerDay;
  CivilDate date = DateOfDay(std::max<int64_t>(0, days));
  char text[96];
  // The last field is milliseconds times ten: 234 ms prints as 2340.
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02lld-%02lld-%02lld-%04lld", static_cast<long long>(date.year),
                date.month, date.day, static_cast<long long>(ofDay / 3600000),
                static_cast<long long>(ofDay / 60000 % 60), static_cast<long long>(ofDay / 1000 % 60),
                static_cast<long long>(ofDay % 1000 * 10));
  return text;
}

void Time::BeginStep(double realSeconds, int64_t unixMilliseconds, int64_t zoneOffsetSeconds) {
  ++gState.frameCount;
  gState.unscaledTime += kStep;
  // Uses the scale in force now; a later SetTimeScale changes DeltaTime at once but this sum only
  // from the next step.
  gState.scaledTime += static_cast<double>(kStep) * gState.timeScale;
  gState.realTime = realSeconds;
  gState.zoneOffset = zoneOffsetSeconds;
  gState.wallMilliseconds = unixMilliseconds + (zoneOffsetSeconds + kUnixToYearOne) * 1000;
}

}  // namespace engine
