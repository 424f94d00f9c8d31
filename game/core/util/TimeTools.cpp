/*
 * Reads the wall clock at most once per frame into a shared Clock and formats counts of seconds
 * and quarter days by division and remainder.
 */
#include "game/core/util/TimeTools.h"

#include "engine/time/Time.h"
#include "game/core/text/TextFormat.h"

namespace {
constexpr int64_t kMinute = 60;  // seconds
constexpr int kQuartersPerDay = 4;
constexpr const char* kQuarterTexts[kQuartersPerDay] = {"Day{0} 6AM", "Day{0} 12PM", "Day{0} 6PM", "Day{0} 12AM"};

struct Clock {
  // Differs from a frame count of 0 or more, so the first call reads the clock.
  int64_t lastGetTickFrame = -1;
  int64_t curTimeTick = 0;
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}
}  // namespace

int64_t TimeTools::GetCurSystemTimeTicks() {
  Clock& clock = TheClock();
  int64_t frame = engine::Time::FrameCount();
  if (clock.lastGetTickFrame != frame) {
    clock.curTimeTick = engine::Time::WallSeconds();
    clock.lastGetTickFrame = frame;
  }
  return clock.curTimeTick;
}

std::string TimeTools::GetMinSecStr(int64_t seconds) {
  return TextFormat::Format("{0:D2}:{1:D2}", {seconds / kMinute, seconds % kMinute});
}

std::string TimeTools::GetFullTimeStr(int64_t seconds) {
  if (seconds < 0) return "0:0:0";
  // 3725 gives 1, 2 and 5, so "01:02:05".
  return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", {seconds / HOUR, seconds % HOUR / kMinute, seconds % kMinute});
}

std::string TimeTools::GetDayTimeStr(int dayTime) {
  if (dayTime < 0) return "";
  // Value 5 is remainder 1 of day 1: "Day1 12PM".
  return TextFormat::Format(kQuarterTexts[dayTime % kQuartersPerDay], {dayTime / kQuartersPerDay});
}
