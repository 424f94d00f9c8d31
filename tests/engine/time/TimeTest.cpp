/*
 * Checks the wall clock, which counts local seconds from the start of year 1, and the calendar
 * arithmetic built on it. The fixture tests run a simulated host with a chosen start and zone, and
 * take an engine step before expecting a changed clock. The calendar tests call the static
 * functions directly, with dates converted by the C library.
 */
#include "engine/time/Time.h"

#include "tests/support/EngineFixture.h"

#include <ctime>
#include <string>

using namespace engine;

namespace {

// Local seconds since year 1 of a civil date, through the C library as an independent reckoner.
int64_t WallOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  // The tm structure counts years from 1900 and months from 0. timegm reads the date as UTC, so
  // the zone of the test machine has no effect. For 2026-01-01 12:00 it gives 1767268800, and the
  // offset of 62135596800 makes that 63902865600.
  std::tm date{};
  date.tm_year = year - 1900;
  date.tm_mon = month - 1;
  date.tm_mday = day;
  date.tm_hour = hour;
  date.tm_min = minute;
  date.tm_sec = second;
  return static_cast<int64_t>(timegm(&date)) + Time::kUnixToYearOne;
}

class TimeTest : public testing_support::EngineFixture {
 protected:
  // A fresh host whose clock starts at a UTC moment with a zone offset.
  void StartAt(int64_t unixMilliseconds, int64_t zoneOffsetSeconds) {
    // The engine was built on the old host, so it goes before that host is replaced.
    mEngine.reset();
    SimHost::Options options;
    options.startUnixMilliseconds = unixMilliseconds;
    options.zoneOffsetSeconds = zoneOffsetSeconds;
    mHost = std::make_unique<SimHost>(options);
    mEngine = std::make_unique<Engine>(*mHost);
    // The clock is latched by a step; this one makes the new start visible to the test.
    mEngine->Step();
  }
};

TEST_F(TimeTest, TheWallClockIsLocalSecondsSinceYearOne) {
  constexpr int64_t kNewYear2026Utc = 1767268800000;  // 2026-01-01 12:00:00 UTC
  StartAt(kNewYear2026Utc, 0);
  EXPECT_EQ(Time::WallSeconds(), 63902865600);
  EXPECT_EQ(Time::WallSeconds(), WallOf(2026, 1, 1, 12));
  EXPECT_EQ(Time::LocalDayOfYear(), 1);

  // Thirteen hours west, it is still the last evening of 2025; an hour later local midnight has passed.
  StartAt(kNewYear2026Utc, -13 * 3600);
  // 12:00 UTC less 13 hours is 23:00 on the day before, and 2025 has 365 days.
  EXPECT_EQ(Time::WallSeconds(), WallOf(2025, 12, 31, 23));
  EXPECT_EQ(Time::LocalDayOfYear(), 365);
  mHost->Advance(3600.0);
  mEngine->Step();
  EXPECT_EQ(Time::LocalDayOfYear(), 1);
  EXPECT_EQ(Time::WallText(), "2026-01-01 00-00-00-0000");
}

TEST_F(TimeTest, AClockSetBackMovesTheWallClockBackAtTheNextStep) {
  mEngine->Step();
  EXPECT_EQ(Time::WallSeconds(), WallOf(2026, 1, 1, 12));
  int64_t before = Time::WallSeconds();
  // Two days back from noon on January 1 is noon on December 30, day 364. Until a step runs,
  // readers keep the old time, so code within one step sees one clock.
  mHost->SkipWallClock(-2 * 86400.0);
  EXPECT_EQ(Time::WallSeconds(), before) << "latched once a step";
  mEngine->Step();
  EXPECT_EQ(Time::WallSeconds(), WallOf(2025, 12, 30, 12));
  EXPECT_EQ(Time::LocalDayOfYear(), 364);
}

TEST(TimeCalendar, DaysOfTheYearCountLeapYears) {
  struct Case {
    int year, month, day, expected;
  };
  // The century years matter: 1900 is no leap year, so March 1 is day 31 + 28 + 1 = 60, while 2000
  // is one and gives 61.
  const Case cases[] = {
      {1, 1, 1, 1},        {2023, 3, 1, 60}, {2024, 2, 29, 60}, {2024, 3, 1, 61},    {2024, 12, 31, 366},
      {2023, 12, 31, 365}, {1900, 3, 1, 60}, {2000, 3, 1, 61},  {2100, 12, 31, 365},
  };
  for (const Case& c : cases) {
    // The last and the first second of a day must give the same number, which catches a day
    // boundary that is off by one second.
    EXPECT_EQ(Time::DayOfYear(WallOf(c.year, c.month, c.day, 23, 59, 59)), c.expected)
        << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(Time::DayOfYear(WallOf(c.year, c.month, c.day)), c.expected) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(TimeCalendar, LocalTimeIsFormattedWithTenThousandths) {
  struct Case {
    int64_t wallMilliseconds;
    const char* expected;
  };
  // The last field has four digits, so milliseconds are multiplied by ten: 123 becomes 1230. Zero
  // is the first moment of year 1.
  const Case cases[] = {
      {WallOf(2026, 1, 1, 12) * 1000 + 123, "2026-01-01 12-00-00-1230"},
      {WallOf(2024, 2, 29, 23, 59, 59) * 1000 + 999, "2024-02-29 23-59-59-9990"},
      {WallOf(1999, 12, 31, 7, 5, 3) * 1000, "1999-12-31 07-05-03-0000"},
      {0, "0001-01-01 00-00-00-0000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Time::FormatWall(c.wallMilliseconds), c.expected);
}

}  // namespace
