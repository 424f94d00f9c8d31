#include "game/services/Platform.h"

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "game/core/util/NumberText.h"
#include "game/services/AdvertScript.h"
#include "game/ui/ExitUIRoot.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int kBonusDays = 7;     // the bonus goes round a week
constexpr int kNoTime = -1;       // what the callers pass for "no clock"
constexpr int kNoBonusTime = -2;  // GetBonusDayCount's answer to it
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

constexpr const char* kBonusDayKey = "daily_bonus_day";
constexpr const char* kBonusTimeKey = "daily_bonus_time";
constexpr const char* kOfferStartKey = "time_limited_offer_start_time";

// The class-wide state, set up on first use: the clock then is where the launch hold counts from.
struct State {
  int64_t _startTime = 0;  // ms
  bool isInit = false;
  int bonusCount = 0;
  int64_t bonusTime = -1;                 // s
  int64_t timeLimitedOfferStartTime = 0;  // ms
  int remainLimitedTime = 0;              // s
  float remainLimitedStartTime = 0.0f;    // s
  float limitedStartTime = 0.0f;          // real s since start
  bool limitedTimeOfferFlag = false;
  bool IsFeatureViewShowing = false;
  bool isLowAPILevel = false;
};

State& S() {
  static State state = [] {
    State first;
    first._startTime = Platform::currentTimeMillis();
    return first;
  }();
  return state;
}

float RealNow() { return static_cast<float>(engine::Time::RealTimeSinceStartup()); }

// Only outside edits can leave a stamp that is no number; it counts as never set.
int64_t ReadStamp(const char* key) {
  if (!engine::Prefs::Exists()) return 0;
  int64_t value = 0;
  return NumberText::ParseInt64(engine::Prefs::Current().GetString(key, "0"), value) ? value : 0;
}

void WriteText(const char* key, int64_t value) {
  if (engine::Prefs::Exists()) engine::Prefs::Current().SetString(key, std::to_string(value));
}

// "hh", with a leading 0 below ten hours (hours are not capped).
std::string HoursPart(int t) { return (t < 36000 ? "0" : "") + std::to_string(t / kSecondsPerHour); }

// "mm:ss" of the part of t within its hour.
std::string MinutesSecondsPart(int t) {
  int r = t % kSecondsPerHour;
  return (r < 600 ? "0" : "") + std::to_string(r / kSecondsPerMinute) + (r % kSecondsPerMinute > 9 ? ":" : ":0") +
         std::to_string(r % kSecondsPerMinute);
}

// The time left for the texts: an offer that is over or never ran shows zero, not a negative count.
int RemainForText() { return std::max(0, Platform::getRemainLimitedTime()); }

}  // namespace

engine::Ref<Platform> Platform::instance;
float Platform::mLanuchEndTime = 0.0f;

void Platform::OnCreate() {
  if (instance && instance.Get() != this) {
    engine::World::Current().Destroy(&GetObject());
    return;
  }
  instance = this;
  GetObject().SetName(kObjectName);
  engine::World::Current().KeepAcrossScenes(&GetObject().Root());
}

void Platform::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

// ---- start-up and clock ----

void Platform::init() {
  State& s = S();
  if (s.isInit) return;
  s.isInit = true;
  mLanuchEndTime = RealNow() + (FAKE_LOADING_TIME - internalGetLeftTime() / 1000.0f);
  s.bonusCount = engine::Prefs::Exists() ? engine::Prefs::Current().GetInt(kBonusDayKey, -1) : -1;
  s.bonusTime = ReadStamp(kBonusTimeKey);
  s.timeLimitedOfferStartTime = ReadStamp(kOfferStartKey);
  s.limitedStartTime = RealNow();
  s.remainLimitedTime = internalGetRemainLimitedTime();
  s.remainLimitedStartTime = static_cast<float>(s.remainLimitedTime);
  s.limitedTimeOfferFlag = s.remainLimitedTime > 0;
  GetAPILevel();
}

int64_t Platform::currentTimeMillis() {
  // Read afresh on every call rather than once a frame, as the native clock would be.
  if (engine::Engine::Exists()) {
    engine::Host& host = engine::Engine::Current().GetHost();
    return host.UnixMilliseconds() + (host.ZoneOffsetSeconds() + engine::Time::kUnixToYearOne) * kMillisPerSecond;
  }
  return engine::Time::WallMilliseconds();
}

int64_t Platform::QGlobalPrefences_serverTime() { return currentTimeMillis() / kMillisPerSecond; }

float Platform::internalGetLeftTime() { return static_cast<float>(currentTimeMillis() - S()._startTime); }

void Platform::GetAPILevel() { S().isLowAPILevel = false; }

// ---- daily bonus ----

int Platform::getDailyBonusDay() { return GetBonusDayCount(QGlobalPrefences_serverTime()); }

bool Platform::canShowDailyBonus() { return internalCanShowBonus(); }

bool Platform::internalCanShowBonus() { return GetBonusDayCount(QGlobalPrefences_serverTime()) >= 0; }

int Platform::getBonusAlreadyGet() { return S().bonusCount; }

void Platform::setDailyBounsDay() { internalSetDailyBonusDay(); }

void Platform::internalSetDailyBonusDay() { SetBonusDay(QGlobalPrefences_serverTime()); }

int Platform::GetBonusDayCount(int64_t l2) {
  if (l2 == kNoTime) return kNoBonusTime;
  State& s = S();
  // The count never wraps: the week goes on from the last claimed day however long the player was away.
  if (l2 / kSecondsPerDay > s.bonusTime / kSecondsPerDay) return (s.bonusCount + 1) % kBonusDays;
  return -1;
}

void Platform::SetBonusDay(int64_t l2) {
  if (l2 == kNoTime) return;
  State& s = S();
  if (l2 / kSecondsPerDay <= s.bonusTime / kSecondsPerDay) return;
  s.bonusCount += 1;
  s.bonusTime = l2;
  if (engine::Prefs::Exists()) engine::Prefs::Current().SetInt(kBonusDayKey, s.bonusCount);
  WriteText(kBonusTimeKey, s.bonusTime);
}

// ---- limited-time offer ----

void Platform::startTimeLimitedOffer() {
  State& s = S();
  internalSaveTimeLimitedOffer(false);
  s.remainLimitedTime = LIMITED_TIME_OFFER_TIME;
  s.remainLimitedStartTime = static_cast<float>(LIMITED_TIME_OFFER_TIME);
  s.limitedStartTime = RealNow();
  s.limitedTimeOfferFlag = true;
}

int Platform::getRemainLimitedTime() {
  State& s = S();
  if (s.remainLimitedTime <= 0) {
    s.limitedTimeOfferFlag = false;
    return -1;
  }
  s.limitedTimeOfferFlag = true;
  // Counted on the process's real time; the stored start is read only at start-up.
  s.remainLimitedTime = static_cast<int>(s.remainLimitedStartTime - (RealNow() - s.limitedStartTime));
  return s.remainLimitedTime;
}

bool Platform::IsLimitedTimeOfferRunning() { return S().limitedTimeOfferFlag; }

std::string Platform::GetRemainTime() {
  return getRemainLimitedTime() >= kSecondsPerHour ? GetRemainTimeMinString() : GetRemainTimeSecondString();
}

std::string Platform::GetRemainTimeMinString() { return HoursMinutesText(RemainForText()); }

std::string Platform::GetRemainTimeSecondString() { return MinutesSecondsText(RemainForText()); }

std::string Platform::GetRemainTimeFull() { return FullTimeText(RemainForText()); }

std::string Platform::HoursMinutesText(int t) {
  return HoursPart(t) + (t % kSecondsPerHour >= 600 ? ":" : ":0") + std::to_string(t % kSecondsPerHour / 60);
}

std::string Platform::MinutesSecondsText(int t) { return MinutesSecondsPart(t); }

std::string Platform::FullTimeText(int t) { return HoursPart(t) + ":" + MinutesSecondsPart(t); }

void Platform::completeCurrentTimeLimitedOffer() {
  State& s = S();
  internalSaveTimeLimitedOffer(true);
  s.remainLimitedTime = -1;
  s.limitedTimeOfferFlag = false;
}

void Platform::internalSaveTimeLimitedOffer(bool isCompleteCurrent) {
  State& s = S();
  s.timeLimitedOfferStartTime = currentTimeMillis();
  if (isCompleteCurrent) s.timeLimitedOfferStartTime -= int64_t{LIMITED_TIME_OFFER_TIME} * kMillisPerSecond;
  WriteText(kOfferStartKey, s.timeLimitedOfferStartTime);
}

int Platform::internalGetRemainLimitedTime() {
  int64_t remain = LIMITED_TIME_OFFER_TIME - (currentTimeMillis() - S().timeLimitedOfferStartTime) / kMillisPerSecond;
  // An offer that never started lies some two thousand years back, beyond 32 bits: it stays far below zero
  // rather than wrapping round to a running offer.
  return static_cast<int>(std::clamp<int64_t>(remain, INT_MIN, INT_MAX));
}

// ---- banner ----

bool Platform::IsFeatureViewShowing() { return S().IsFeatureViewShowing; }

void Platform::showFeatureView() {
  S().IsFeatureViewShowing = true;
  AdvertScript::AdsBannerShow(true);
}

void Platform::hideFeatureView() {
  S().IsFeatureViewShowing = false;
  AdvertScript::AdsBannerShow(false);
}

void Platform::TempHideFeature() { AdvertScript::AdsBannerShow(false); }

// ---- native messages ----

void Platform::onAndroidCreate(const std::string& /*message*/) {}

void Platform::onFullScreenSmallClosed() {
  if (ExitUIRoot::IsActive()) ExitUIRoot::Instance()->ShowNoAdsPage();
}
