#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
Time::State gState;

// Days from 0001-01-01 to a civil date, proleptic Gregorian.
int64_t DaysBefore(int64_t year) {
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}
bool IsLeap(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
}  // namespace

Time::State& Time::Mutable() { return gState; }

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

int Time::LocalDayOfYear() {
  int64_t days = WallSeconds() / 86400;  // days since 0001-01-01
  int64_t year = std::max<int64_t>(1, days / 366);
  while (DaysBefore(year + 1) <= days) ++year;
  while (year > 1 && DaysBefore(year) > days) --year;
  int64_t dayOfYear = days - DaysBefore(year) + 1;
  return static_cast<int>(std::clamp<int64_t>(dayOfYear, 1, IsLeap(year) ? 366 : 365));
}

void Time::BeginStep(double realSeconds, int64_t unixMilliseconds, int64_t zoneOffsetSeconds) {
  ++gState.frameCount;
  gState.unscaledTime += kStep;
  gState.scaledTime += static_cast<double>(kStep) * gState.timeScale;
  gState.realTime = realSeconds;
  gState.zoneOffset = zoneOffsetSeconds;
  gState.wallMilliseconds = unixMilliseconds + (zoneOffsetSeconds + kUnixToYearOne) * 1000;
}

}  // namespace engine
