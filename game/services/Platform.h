#pragma once
// The bridge to the phone's own services. Most native services are empty hooks here; the bridge keeps the launch
// hold of the first loading screen, the daily bonus counter, the banner switch and a two-day limited-time offer with
// its countdown texts, and takes two messages that the native side sends by operation name. Nearly everything is
// class-wide and works without the component, which sits on a kept object of the first scene.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <string>

class Platform : public engine::Component {
 public:
  static constexpr float FAKE_LOADING_TIME = 5.0f;        // seconds the first loading screen holds at 90 %
  static constexpr int LIMITED_TIME_OFFER_TIME = 172800;  // seconds: two days
  static constexpr int HART_COUNT_TIME = 300;             // seconds; kept for the native side, unread
  static constexpr const char* kObjectName = "Platform";  // native messages are addressed to this object

  /// The banner position asked of the native side.
  enum class FeatureViewPosType { MIDDLE = 0, LEFT = 1, RIGHT = 2, MIDDLE_LONG = 3, MIDDLE_LONG_SMALL_PHONE = 4 };

  static void Describe(engine::Fields<Platform>& fields) {
    fields.Handler("onAndroidCreate", &Platform::onAndroidCreate);
    fields.Handler("onFullScreenSmallClosed", &Platform::onFullScreenSmallClosed);
  }

  /// The first copy keeps itself across scenes under the name native messages use; a later one removes its object.
  void OnCreate() override;
  void OnDestroy() override;

  // ---- start-up and clock ----

  /// Once per process, when the game manager is made: the launch hold and the stored bonus and offer records.
  static void init();
  /// The local clock in milliseconds since the start of year 1.
  static int64_t currentTimeMillis();
  /// The local clock in whole seconds.
  static int64_t QGlobalPrefences_serverTime();
  /// Milliseconds since the class was first used.
  static float internalGetLeftTime();
  /// No server clock here.
  static int64_t getServerTime() { return 0; }
  /// Real seconds since start until which the first loading screen holds; -1 once that has passed.
  static float mLanuchEndTime;

  // ---- daily bonus ----

  /// The bonus day, 0 to 6, that can be claimed now; -1 when today's was claimed.
  static int getDailyBonusDay();
  static bool canShowDailyBonus();
  /// Bonuses claimed so far, minus one (-1 before the first claim).
  static int getBonusAlreadyGet();
  /// Records today's claim.
  static void setDailyBounsDay();
  /// The bonus day claimable at a local time in seconds: -2 for -1, -1 when that day was claimed already.
  static int GetBonusDayCount(int64_t l2);
  /// Records a claim at a local time in seconds; a second claim on one day changes nothing.
  static void SetBonusDay(int64_t l2);
  static bool internalCanShowBonus();
  static void internalSetDailyBonusDay();

  // ---- limited-time offer ----

  static void startTimeLimitedOffer();
  /// Seconds left of the offer, or -1 when none is running.
  static int getRemainLimitedTime();
  /// Hours and minutes from an hour left, below that minutes and seconds.
  static std::string GetRemainTime();
  /// "hh:mm", "mm:ss" and "hh:mm:ss" of the time left; never below zero.
  static std::string GetRemainTimeMinString();
  static std::string GetRemainTimeSecondString();
  static std::string GetRemainTimeFull();
  /// The three forms of a count of seconds t: "hh:mm", "mm:ss" (of the part within the hour) and "hh:mm:ss".
  static std::string HoursMinutesText(int t);
  static std::string MinutesSecondsText(int t);
  static std::string FullTimeText(int t);
  static void completeCurrentTimeLimitedOffer();
  /// Stores the offer's start (now, or two days back when it is being ended).
  static void internalSaveTimeLimitedOffer(bool isCompleteCurrent);
  /// The time left by the stored start, in seconds; negative once over.
  static int internalGetRemainLimitedTime();
  static int internaleGetRemainLimitedTime() { return internalGetRemainLimitedTime(); }
  static bool IsLimitedTimeOfferRunning();

  // ---- banner and full-screen adverts ----

  /// Whether the banner is wanted.
  static bool IsFeatureViewShowing();
  static void showFeatureView();
  static void hideFeatureView();
  /// Hides the banner for a while without forgetting that it is wanted.
  static void TempHideFeature();
  static void showFeatureView(FeatureViewPosType /*type*/) {}
  static void showFullScreenSmall() {}
  static void showFullScreenSmallExit() {}
  static void hideFullScreenSmall() {}
  static bool isFullScreenSmallShowing() { return false; }
  static bool willShowFullScreenSamll() { return false; }
  static bool isFullScreenSmallReady() { return false; }

  // ---- messages from the native side ----

  void onAndroidCreate(const std::string& message);
  /// The native small advert closed: the exit window drops its advert panel.
  void onFullScreenSmallClosed();

  // ---- hooks with no native service behind them ----

  static void InitAndroid() {}
  static void GetAPILevel();
  static void disableFeatureScreen() {}
  static void disableFakeLoading() {}
  static void showMoreGames() {}
  static void rating() {}
  static void quitGame() {}
  static void SetNotification() {}
  static void internalSetNotification(int /*id*/, int64_t /*delay*/, const std::string& /*title*/,
                                      const std::string& /*message*/) {}
  static void internalCancelNotification() {}
  static void internalShowVireoAds() {}
  static int readGold() { return -1; }
  static int readCash() { return -1; }
  static bool saveGold(int /*coins*/) { return false; }
  static bool saveCash(int /*coins*/) { return false; }
  /// The analytics hook that the tutorial, the shop and some windows report to.
  static void logEventMap(int /*id*/) {}
  static void logEventMap(int /*id*/, const std::string& /*param*/) {}

  /// The kept component, or null.
  static Platform* Instance() { return instance.Get(); }

 private:
  static engine::Ref<Platform> instance;
};
