/*
 * Drives the static Platform interface through the daily bonus, the launch hold, the limited-time
 * offer and the bridge component, on a host whose wall clock the tests move by hand. A test writes
 * stored values through mPrefs or skips time, runs frames with Steps, then reads back what
 * Platform reports. Claims and offer stamps live in the prefs under fixed keys, so the tests can
 * plant a state before Platform::init and check what was saved afterwards.
 */
#include "engine/object/Object.h"
#include "engine/storage/Prefs.h"
#include "game/core/CoreComponents.h"
#include "game/services/Platform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr double kHalfDay = 12 * 3600.0;  // the host's clock starts at noon
constexpr double kDay = 24 * 3600.0;

class PlatformTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The prefs open under mFolder, so the base SetUp must run first; TearDown lets them go in the
    // opposite order.
    mPrefs = std::make_unique<engine::Prefs>((mFolder / "user").string());
    Steps(1);
  }
  void TearDown() override {
    mPrefs.reset();
    EngineFixture::TearDown();
  }
  void SkipDays(double days) {
    mHost->SkipWallClock(days * kDay);
    Steps(1);
  }

  std::unique_ptr<engine::Prefs> mPrefs;
};

TEST_F(PlatformTest, TheDailyBonusGoesRoundTheWeekOneClaimADay) {
  Platform::init();
  EXPECT_EQ(Platform::getBonusAlreadyGet(), -1);
  std::vector<int> days;
  // Each round starts at noon, claims, moves to one second before midnight and then on to the next
  // noon, so exactly one midnight is crossed. The claim index keeps growing while the offered day
  // is that index modulo 7: the eighth claim stores 7 and offers day 0.
  for (int i = 0; i < 8; ++i) {
    days.push_back(Platform::getDailyBonusDay());
    Platform::setDailyBounsDay();
    EXPECT_EQ(Platform::getDailyBonusDay(), -1);
    EXPECT_FALSE(Platform::canShowDailyBonus());
    Platform::setDailyBounsDay();  // a second claim on the same day changes nothing
    EXPECT_EQ(Platform::getBonusAlreadyGet(), i);
    mHost->SkipWallClock(kHalfDay - 1);
    Steps(1);
    EXPECT_EQ(Platform::getDailyBonusDay(), -1) << "not before local midnight";
    mHost->SkipWallClock(kHalfDay + 1);
    Steps(1);
  }
  EXPECT_EQ(days, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));
  EXPECT_EQ(mPrefs->GetInt("daily_bonus_day"), 7);
  EXPECT_EQ(mPrefs->GetString("daily_bonus_time"), std::to_string(Platform::QGlobalPrefences_serverTime() - 86400));

  // Ten missed days cost nothing: the stored index is 7, the next is 8, and 8 modulo 7 gives day
  // 1.
  SkipDays(10);
  EXPECT_EQ(Platform::getDailyBonusDay(), 1) << "the week goes on from the last claim, however long the break";
  EXPECT_EQ(Platform::GetBonusDayCount(-1), -2);
  Platform::SetBonusDay(-1);
  EXPECT_EQ(Platform::getBonusAlreadyGet(), 7);
}

TEST_F(PlatformTest, AStoredClaimFromTheFutureWaitsAndAStampThatIsNoNumberCountsAsNever) {
  mPrefs->SetInt("daily_bonus_day", 2);
  // The stamp lies one day ahead, so after a skip of two days it is one day old and the bonus
  // after index 2 opens.
  mPrefs->SetString("daily_bonus_time", std::to_string(Platform::QGlobalPrefences_serverTime() + 86400));
  mPrefs->SetString("time_limited_offer_start_time", "soon");
  Platform::init();
  EXPECT_EQ(Platform::getDailyBonusDay(), -1) << "the clock was set back";
  EXPECT_EQ(Platform::getRemainLimitedTime(), -1);
  SkipDays(2);
  EXPECT_EQ(Platform::getDailyBonusDay(), 3);
}

TEST_F(PlatformTest, AnUnreadableClaimTimeCountsAsNone) {
  mPrefs->SetInt("daily_bonus_day", 2);
  mPrefs->SetString("daily_bonus_time", "yesterday");
  Platform::init();
  // Only the unreadable time is dropped. The stored index 2 still counts, so the next day is 3 and
  // not 0.
  EXPECT_EQ(Platform::getDailyBonusDay(), 3);
}

TEST_F(PlatformTest, TheLaunchHoldEndsFiveSecondsAfterFirstUse) {
  Platform::internalGetLeftTime();  // the class's first use
  Steps(18);                        // 0.3 s
  Platform::init();
  float now = static_cast<float>(engine::Time::RealTimeSinceStartup());
  // The hold ends 5 s after first use and 0.3 s have passed, which leaves 4.7 s. The second init,
  // half a second later, is checked against the same now, so a restarted hold would miss by 0.5.
  EXPECT_NEAR(Platform::mLanuchEndTime, now + 4.7f, 0.01f);
  Steps(30);
  Platform::init();  // once per process
  EXPECT_NEAR(Platform::mLanuchEndTime, now + 4.7f, 0.01f);
}

TEST_F(PlatformTest, TheOfferCountsDownOnRealTimeAndShowsNoNegativeTime) {
  Platform::init();
  EXPECT_EQ(Platform::getRemainLimitedTime(), -1) << "never started";
  EXPECT_EQ(Platform::GetRemainTimeFull(), "00:00:00");
  // Two thousand years are about 63 billion seconds, far beyond a 32-bit integer, so a narrowed
  // result could come out positive and look like a running offer.
  EXPECT_LT(Platform::internalGetRemainLimitedTime(), 0) << "two thousand years back must not wrap round";

  Platform::startTimeLimitedOffer();
  EXPECT_EQ(Platform::getRemainLimitedTime(), 172800);
  Steps(30);
  // Thirty frames are half a second; the 172799.5 s left are cut to whole seconds, and the text
  // form then drops the seconds as well.
  EXPECT_EQ(Platform::getRemainLimitedTime(), 172799);
  EXPECT_EQ(Platform::GetRemainTime(), "47:59");
  EXPECT_TRUE(Platform::IsLimitedTimeOfferRunning());

  Platform::completeCurrentTimeLimitedOffer();
  EXPECT_EQ(Platform::getRemainLimitedTime(), -1);
  EXPECT_EQ(Platform::GetRemainTime(), "00:00");
  EXPECT_EQ(Platform::GetRemainTimeMinString(), "00:00");
  EXPECT_LE(Platform::internalGetRemainLimitedTime(), 0) << "a later start finds it over";
  // Completing the offer leaves a stamp behind instead of clearing the key.
  EXPECT_NE(mPrefs->GetString("time_limited_offer_start_time"), "");
}

TEST(PlatformTexts, CountdownFormsPadTheirParts) {
  struct Row {
    int t;
    const char* hoursMinutes;
    const char* minutesSeconds;
    const char* full;
  };
  // Parts that a form lacks are cut, not rounded or carried over: 65 s read 00:01 in hours and
  // minutes, and 172800 s read 00:00 in minutes and seconds.
  const Row rows[] = {
      {172800, "48:00", "00:00", "48:00:00"}, {35999, "09:59", "59:59", "09:59:59"},
      {3661, "01:01", "01:01", "01:01:01"},   {3599, "00:59", "59:59", "00:59:59"},
      {65, "00:01", "01:05", "00:01:05"},     {0, "00:00", "00:00", "00:00:00"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Platform::HoursMinutesText(row.t), row.hoursMinutes) << row.t;
    EXPECT_EQ(Platform::MinutesSecondsText(row.t), row.minutesSeconds) << row.t;
    EXPECT_EQ(Platform::FullTimeText(row.t), row.full) << row.t;
  }
}

TEST_F(PlatformTest, TheFirstBridgeKeepsItselfUnderItsNameAndACopyGoes) {
  RegisterCoreComponents();  // native messages find the bridge's operations by name
  engine::Object* first = World().CreateObject("Bridge");
  Platform* bridge = first->AddComponent<Platform>();
  // The component renames its object, which is why the messages below reach it as "Platform"
  // although it was created as "Bridge".
  EXPECT_EQ(first->Name(), "Platform");
  EXPECT_EQ(Platform::Instance(), bridge);
  engine::Object* copy = World().CreateObject("Bridge");
  copy->AddComponent<Platform>();
  EXPECT_TRUE(copy->IsMarkedForDestruction());
  EXPECT_TRUE(World().SendMessage("Platform", "onFullScreenSmallClosed"));
  EXPECT_TRUE(World().SendMessage("Platform", "onAndroidCreate", "ready"));

  Platform::showFeatureView();
  EXPECT_TRUE(Platform::IsFeatureViewShowing());
  Platform::TempHideFeature();
  EXPECT_TRUE(Platform::IsFeatureViewShowing()) << "still wanted after the shop closes";
  Platform::hideFeatureView();
  EXPECT_FALSE(Platform::IsFeatureViewShowing());
}

}  // namespace
