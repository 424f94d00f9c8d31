/*
 * Runs a wrapping day clock and derives day and night progress from its one time value.
 */
#include "game/core/TimeManager.h"

#include "engine/time/Time.h"

#include <cmath>

namespace {
constexpr float kDayLength = TimeManager::DAY_TIME_LENGTH;
constexpr float kSunrise = TimeManager::SUNRISE_TIME;
constexpr float kSunset = TimeManager::SUNSET_TIME;
constexpr float kHalfDay = kSunset - kSunrise;  // length of the day half and of the night half
}  // namespace

float TimeManager::GetDayTimePercent() const {
  if (mCurTime > kSunrise && mCurTime < kSunset) return (mCurTime - kSunrise) / kHalfDay;
  return 0.0f;
}

// Adding a day before the remainder carries the count past midnight: 50 gives 5 / 30, about 0.17,
// and 10 gives 25 / 30, about 0.83.
float TimeManager::GetNightTimePercent() const {
  if (mCurTime > kSunrise && mCurTime < kSunset) return 0.0f;
  return std::fmod(mCurTime - kSunset + kDayLength, kDayLength) / kHalfDay;
}

// Sunrise and sunset themselves count as night.
bool TimeManager::IsNight() const { return mCurTime <= kSunrise || mCurTime >= kSunset; }

void TimeManager::Update() { Advance(engine::Time::DeltaTime()); }

void TimeManager::Advance(float seconds) {
  mCurTime += seconds;
  if (mCurTime > kDayLength) mCurTime -= kDayLength;
}
