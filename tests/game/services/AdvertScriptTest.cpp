#include "engine/advert/Adverts.h"
#include "engine/object/Object.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Random.h"
#include "engine/widget/Label.h"
#include "game/services/AdUtil.h"
#include "game/services/AdvertScript.h"
#include "game/services/BubbleInfoOxly.h"
#include "game/services/OpVireoAds.h"
#include "game/services/iOSTracking.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/ScriptedAdverts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSecond = 60;  // steps

class AdvertScriptTest : public testing_support::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    mPrefs = std::make_unique<engine::Prefs>((mFolder / "user").string());
    mEngine->AddSystem(engine::Adverts::Instance());
    testing_support::InstallScriptedAdverts(mScript);
  }
  void TearDown() override {
    engine::Adverts::Instance().Install(engine::Adverts::None());
    mEngine->RemoveSystem(engine::Adverts::Instance());
    mPrefs.reset();
    ServicesFixture::TearDown();
  }
  iOSTracking* PlaceTracking() { return World().CreateObject("iOSTracking")->AddComponent<iOSTracking>(); }
  // The tracking answer, and the manager's first frame with its first loads.
  AdvertScript& StartManager() {
    PlaceTracking();
    mScript.trackingAnswer("authorized");
    Steps(3);
    EXPECT_NE(AdvertScript::Instance(), nullptr);
    return *AdvertScript::Instance();
  }
  // A seed whose next advert draws from 0..99 are these.
  void SeedDraws(const std::vector<int>& draws) {
    for (uint64_t seed = 1;; ++seed) {
      engine::Random::SeedSide(seed);
      bool match = true;
      for (int draw : draws) match = match && engine::Random::SidePercent() == draw;
      if (match) return engine::Random::SeedSide(seed);
    }
  }

  testing_support::AdScript mScript;
  std::unique_ptr<engine::Prefs> mPrefs;
};

// The manager comes only once the platform has answered with some text, or the request could not be made; the
// static calls do nothing before, and a second tracking component stays inert.
TEST_F(AdvertScriptTest, TheManagerStartsOnlyOnceTheTrackingRequestIsAnswered) {
  bool ran = false;
  AdvertScript::s_ShowInterstitial(
      0.1f, [&] { ran = true; }, true);
  iOSTracking* tracking = PlaceTracking();
  Steps(kSecond);
  EXPECT_EQ(AdvertScript::Instance(), nullptr);
  EXPECT_EQ(mScript.interstitialLoads + mScript.videoLoads + mScript.bannersMade, 0) << "nothing requested";
  tracking->SetResult("");
  Steps(10);
  EXPECT_EQ(AdvertScript::Instance(), nullptr) << "an empty answer keeps it waiting";
  mScript.trackingAnswer("3");
  Steps(2);
  ASSERT_NE(AdvertScript::Instance(), nullptr);
  EXPECT_EQ(AdvertScript::Instance()->GetObject().Name(), "advert");
  EXPECT_EQ(mScript.interstitialLoads, 1);
  EXPECT_EQ(mScript.videoLoads, 1);
  EXPECT_FALSE(ran) << "a call before the manager never runs its action";

  PlaceTracking();
  Steps(3);
  EXPECT_EQ(World().FindComponents<AdvertScript>().size(), 1u);
}

TEST_F(AdvertScriptTest, ATrackingRequestThatCannotBeMadeStillStartsTheAdverts) {
  mScript.trackingAvailable = false;
  iOSTracking* tracking = PlaceTracking();
  EXPECT_EQ(tracking->Result(), "-1");
  Steps(2);
  EXPECT_NE(AdvertScript::Instance(), nullptr);
}

// Interstitials keep 15 s apart: a request inside that runs its action at once unless forced; a later request
// before the due time replaces the earlier one and its action.
TEST_F(AdvertScriptTest, InterstitialsKeepTheirSpacingAndALaterRequestReplacesAnEarlierOne) {
  AdvertScript& ads = StartManager();
  AdvertScript::LastInterstitialAdClosedTime = static_cast<float>(engine::Time::RealTimeSinceStartup()) - 10.0f;
  int dropped = 0;
  AdvertScript::s_ShowInterstitial(
      0.5f, [&] { ++dropped; }, false);
  EXPECT_EQ(dropped, 1);
  EXPECT_FALSE(ads.InterstitialScheduled());
  AdvertScript::s_ShowInterstitial(0.5f, nullptr, true);
  EXPECT_TRUE(ads.InterstitialScheduled());

  AdvertScript::LastInterstitialAdClosedTime = -100.0f;
  int first = 0, second = 0;
  AdvertScript::s_ShowInterstitial(
      0.5f, [&] { ++first; }, false);
  AdvertScript::s_ShowInterstitial(
      0.5f, [&] { ++second; }, false);
  SeedDraws({10});
  Steps(kSecond);
  EXPECT_EQ(mScript.interstitialShows, 1);
  mScript.CloseInterstitial();
  Steps(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(mScript.interstitialLoads, 2) << "the next one is loaded";
  AdvertScript::s_ShowInterstitial(
      0.1f, [&] { ++first; }, false);
  EXPECT_EQ(first, 1) << "the close set the spacing clock";
}

// In the mixed mode a draw above the share skips the first network's interstitial and tries the second network
// with a draw of its own; when nothing shows, the pending action runs at the due time.
TEST_F(AdvertScriptTest, AMixedShowingFallsBackOnTheSecondNetworkWithItsOwnDraw) {
  StartManager();
  Steps(2 * kSecond);  // past the first banner's draw
  mScript.secondInterstitialReady = true;
  int closed = 0;
  AdvertScript::s_ShowInterstitial(
      0.1f, [&] { ++closed; }, true);
  SeedDraws({97, 40});
  Steps(10);
  EXPECT_EQ(mScript.interstitialShows, 0);
  ASSERT_EQ(mScript.secondShows, (std::vector<std::string>{"video"}));
  EXPECT_EQ(closed, 0);
  mScript.secondFinish("video", engine::AdShowResult::Finished);
  EXPECT_EQ(closed, 1);
  EXPECT_NEAR(AdvertScript::LastInterstitialAdClosedTime, engine::Time::RealTimeSinceStartup(), 0.01);

  mScript.secondInterstitialReady = false;
  AdvertScript::s_ShowInterstitial(
      0.1f, [&] { ++closed; }, true);
  SeedDraws({97});
  Steps(10);
  EXPECT_EQ(closed, 2) << "nothing shown: the action runs at the due time";
}

// What the window's callback hears of a rewarded video: nothing when none is ready (the bubble says so), false for
// a video closed before its reward, true once for a watched one; the second network's skip reports false.
TEST_F(AdvertScriptTest, ARewardedVideoReportsWhetherItEarnedItsReward) {
  engine::Object* bubbleRoot = World().CreateObject("BubbleInfo");
  engine::Object* bubble = World().CreateObject("Bubble", bubbleRoot);
  engine::Label* text = World().CreateObject("Label", bubble)->AddComponent<engine::Label>();
  auto* info = bubbleRoot->AddComponent<BubbleInfoOxly>();
  info->Bubble = bubble;
  info->Text = text;
  info->OnCreate();  // as the loader does once the fields are bound

  std::vector<bool> heard;
  auto listen = [&](bool success) { heard.push_back(success); };
  AdvertScript::s_ShowRewardVideo(listen);
  EXPECT_TRUE(bubble->ActiveSelf()) << "no manager yet";
  EXPECT_EQ(text->Text(), "VIDEO IS NOT READY!");

  StartManager();
  AdvertScript::s_ShowRewardVideo(listen);
  ASSERT_EQ(mScript.videoShows, 1);
  mScript.EndVideo(false);
  Steps(1);
  AdvertScript::s_ShowRewardVideo(listen);
  EXPECT_EQ(mScript.videoShows, 1) << "not loaded again until 10 s after the close";
  Steps(11 * kSecond);
  AdvertScript::s_ShowRewardVideo(listen);
  ASSERT_EQ(mScript.videoShows, 2);
  mScript.EndVideo(true);
  Steps(1);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));

  // The first network has nothing loaded: the second network's rewarded placement plays instead.
  mScript.loadsFail = true;
  Steps(11 * kSecond);
  mScript.secondVideoReady = true;
  EXPECT_TRUE(AdvertScript::s_ShowRewardVideoIfReady(listen));
  ASSERT_EQ(mScript.secondShows.back(), "rewardedVideo");
  mScript.secondFinish("rewardedVideo", engine::AdShowResult::Skipped);
  mScript.secondFinish("rewardedVideo", engine::AdShowResult::Finished);  // no second call for one showing
  EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

// The page-switch count lives in the preferences; the fifth switch asks for an interstitial and starts over.
TEST_F(AdvertScriptTest, TheFifthPageSwitchAsksForAnInterstitial) {
  AdvertScript& ads = StartManager();
  for (int i = 1; i <= 4; ++i) AdUtil::ShowAdWhenSwitch(0.1f, "_switch_pages_times_", 5);
  EXPECT_EQ(mPrefs->GetInt("_switch_pages_times_"), 4);
  EXPECT_FALSE(ads.InterstitialScheduled());
  AdUtil::ShowAdWhenSwitch(0.1f, "_switch_pages_times_", 5);
  EXPECT_EQ(mPrefs->GetInt("_switch_pages_times_"), 0);
  EXPECT_TRUE(ads.InterstitialScheduled());
}

// A failed load is tried again every 30 s for ten retries and then left; a load asked for by a showing that
// succeeds resets the count.
TEST_F(AdvertScriptTest, FailedInterstitialLoadsStopAfterTenRetries) {
  mScript.loadsFail = true;
  AdvertScript& ads = StartManager();
  Steps(12 * 31 * kSecond);
  EXPECT_EQ(mScript.interstitialLoads, 11);
  EXPECT_EQ(ads.SpotFailedCount(), 11);
  mScript.loadsFail = false;
  EXPECT_FALSE(ads.ShowInterstitial_PrimaryAds());
  Steps(1);
  EXPECT_EQ(ads.SpotFailedCount(), 0);
  EXPECT_TRUE(ads.IsInterstitialPrimaryAdsReady());
}

// The banner is only on screen while a window wants it: one that loads unwanted is hidden at once. A retry whose
// draw is above the share requests nothing, and then no retry follows.
TEST_F(AdvertScriptTest, TheBannerShowsOnlyWhileWantedAndADrawAboveTheShareEndsItsRetries) {
  StartManager();
  SeedDraws({3});
  Steps(kSecond + 5);
  ASSERT_EQ(mScript.bannersMade, 1);
  EXPECT_FALSE(mScript.bannerShown);
  AdvertScript::AdsBannerShow(true);
  EXPECT_TRUE(mScript.bannerShown);
  AdvertScript::AdsBannerShow(false);
  EXPECT_FALSE(mScript.bannerShown);

  mScript.loadsFail = true;
  SeedDraws({2, 60});
  AdvertScript::Instance()->RequestBanner();
  Steps(31 * kSecond);
  int made = mScript.bannersMade;
  Steps(3 * 31 * kSecond);
  EXPECT_EQ(mScript.bannersMade, made) << "the retry drew 60 and asked for nothing, and none came after";
  EXPECT_FALSE(AdvertScript::Instance()->HasBanner());
}

}  // namespace
