/*
 * Runs the adverts as a small state machine driven by network events and by OnFrame. Events mostly
 * set flags and failure counts; OnFrame turns the flags into time stamps, retries or reloads once
 * the delays have passed, and shows a scheduled interstitial when it is due. The static calls go
 * through sInstance, which OnFirstFrame sets, and choose a network by s_mode. Callers' callbacks
 * wait in members until an advert closes or, for an interstitial, turns out not to be shown.
 */
#include "game/services/AdvertScript.h"

#include "engine/advert/Adverts.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/time/Random.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "game/services/AdConf.h"
#include "game/services/BubbleInfoOxly.h"
#include "game/services/OpVireoAds.h"

namespace {
constexpr const char* kVideoNotReady = "VIDEO IS NOT READY!";
constexpr int kSharedInterstitialShare = 95;  // percent
}  // namespace

engine::Ref<AdvertScript> AdvertScript::sInstance;
bool AdvertScript::requireConfig = false;
int AdvertScript::s_showAdBar = 0;
int AdvertScript::s_showInterstitial = kSharedInterstitialShare;
int AdvertScript::s_showVideo = 0;
OpAdMode AdvertScript::s_mode = OpAdMode::Mix;
bool AdvertScript::sbBarStatus = false;
// Far enough back that the first interstitial passes the spacing test even at time 0: 0 - (-100)
// is more than 15.
float AdvertScript::LastInterstitialAdClosedTime = -100.0f;
int AdvertScript::VideoCheckCount = 0;

AdvertScript::AdvertScript() = default;
AdvertScript::~AdvertScript() = default;

float AdvertScript::Now() { return static_cast<float>(engine::Time::RealTimeSinceStartup()); }

// The rewarded video is one object held by the network and reused for each load, while banners and
// interstitials are created anew and owned here.
engine::RewardedVideoAd& AdvertScript::Video() { return engine::Adverts::Instance().Primary().RewardedVideo(); }

// ---- start ----

void AdvertScript::OnFirstFrame() {
  // A second copy removes its own object and returns before mStarted is set, so its OnFrame does
  // nothing and the first manager keeps its state.
  if (sInstance && sInstance.Get() != this) {
    engine::World::Current().Destroy(&GetObject());
    return;
  }
  AdConf& conf = AdConf::Instance();
  appId = conf.appId.RawValue();
  adBarUnitId = conf.adBarUnitId.RawValue();
  adInterstitialUnitId = conf.adInterstitialUnitId.RawValue();
  adRewardVideoUnitId = conf.adRewardVideoUnitId.RawValue();
  sInstance = this;
  mStarted = true;
  engine::World::Current().KeepAcrossScenes(&GetObject().Root());
  engine::Adverts::Instance().Primary().Initialise(appId);
  m_OpVireoAds = GetObject().AddComponent<OpVireoAds>();
  // The listener holds a Ref and tests it before use, so an event that finds no manager left is
  // dropped.
  Video().SetListener([self = engine::Ref<AdvertScript>(this)](engine::AdEvent event) {
    if (self) self->OnVideoEvent(event);
  });
  if (!requireConfig) {
    requireConfig = true;
    StartRoutine(RequireConfig());
  }
  RequestInterstitial();
  RequestRewardedVideo();
  // Both values are reset on start, so a banner share or a banner wish set before this point does
  // not last.
  s_showAdBar = kStartedBannerShare;
  sbBarStatus = false;
  After(kFirstBannerDelay, [this] { RequestBanner(); });
}

engine::Routine AdvertScript::RequireConfig() { co_return; }

void AdvertScript::OnDestroy() {
  // Only the registered manager clears the reference; a duplicate being destroyed must not
  // unregister the real one.
  if (sInstance.Get() == this) sInstance.Reset();
}

// ---- banner ----

void AdvertScript::RequestBanner() {
  // The old banner goes before the roll, so a lost roll leaves none at all. With a share of 5, a
  // roll of 6 ends here and a roll of 5 goes on to load.
  DestroyBanner();
  int r = engine::Random::SidePercent();
  if (s_showAdBar < r) return;
  bannerView = engine::Adverts::Instance().Primary().CreateBanner(
      adBarUnitId, engine::BannerPosition::Bottom, [self = engine::Ref<AdvertScript>(this)](engine::AdEvent event) {
        if (self) self->OnBannerEvent(event);
      });
  bannerView->Load();
}

void AdvertScript::OnBannerEvent(engine::AdEvent event) {
  switch (event) {
    case engine::AdEvent::Loaded:
      isBarLoadError = false;
      barFailedCount = 0;
      // The event only raises a flag; OnFrame writes the time on its next pass, and the retry
      // delay counts from there.
      updateLastLoadBarTime = true;
      // Only on screen while a window wants it.
      if (!sbBarStatus && bannerView) bannerView->Hide();
      break;
    case engine::AdEvent::FailedToLoad:
      isBarLoadError = true;
      ++barFailedCount;
      updateLastLoadBarTime = true;
      break;
    case engine::AdEvent::LeftApplication:
      DestroyBanner();
      break;
    default:
      break;
  }
}

void AdvertScript::DestroyBanner() { bannerView.reset(); }

void AdvertScript::ShowBannerView() {
  if (bannerView) bannerView->Show();
}

void AdvertScript::HideBannerView() {
  if (bannerView) bannerView->Hide();
}

void AdvertScript::RestorePostion() {
  if (bannerView) bannerView->SetPosition(engine::BannerPosition::Bottom);
}

void AdvertScript::s_ShowBannerView() {
  if (sbBarStatus) return;
  // The wish is recorded even when there is no banner yet, so one that finishes loading later
  // stays on screen instead of being hidden by OnBannerEvent.
  sbBarStatus = true;
  if (AdvertScript* ads = Instance()) ads->ShowBannerView();
}

void AdvertScript::s_HideBannerView() {
  if (!sbBarStatus) return;
  sbBarStatus = false;
  if (AdvertScript* ads = Instance()) ads->HideBannerView();
}

void AdvertScript::AdsBannerShow(bool bShow) {
  if (bShow)
    s_ShowBannerView();
  else
    s_HideBannerView();
}

// ---- interstitial ----

void AdvertScript::RequestInterstitial() {
  DestoryInterstitial();
  interstitial = engine::Adverts::Instance().Primary().CreateInterstitial(
      adInterstitialUnitId, [self = engine::Ref<AdvertScript>(this)](engine::AdEvent event) {
        if (self) self->OnInterstitialEvent(event);
      });
  interstitial->Load();
}

void AdvertScript::DestoryInterstitial() { interstitial.reset(); }

void AdvertScript::OnInterstitialEvent(engine::AdEvent event) {
  switch (event) {
    case engine::AdEvent::Loaded:
      isSpotoLoadError = false;
      spotFailedCount = 0;
      updateLastLoadSpotTime = true;
      break;
    case engine::AdEvent::FailedToLoad:
      isSpotoLoadError = true;
      ++spotFailedCount;
      updateLastLoadSpotTime = true;
      break;
    case engine::AdEvent::Closed:
      // The time is stamped before the pending action runs, so an unforced request made from
      // inside that action falls within the spacing and does not schedule another advert. The
      // replacement is requested last, as that discards the interstitial that just closed.
      LastInterstitialAdClosedTime = Now();
      RunPendingClose();
      RequestInterstitial();
      break;
    case engine::AdEvent::LeftApplication:
      DestoryInterstitial();
      break;
    default:
      break;
  }
}

void AdvertScript::RunPendingClose() {
  // The action is taken out and the member cleared before the call, so it runs once, and an action
  // that schedules another interstitial can store a new one without having it wiped.
  CallbackFunc pending = std::move(mOnInterstitialAdClosedFunc);
  mOnInterstitialAdClosedFunc = nullptr;
  if (pending) pending();
}

void AdvertScript::s_ShowInterstitial(float time, CallbackFunc action, bool bForce) {
  if (AdvertScript* ads = Instance()) ads->ShowInterstitial(time, std::move(action), bForce);
}

void AdvertScript::ShowInterstitial(float time, CallbackFunc action, bool bForce) {
  // The spacing is tested when the advert is asked for, not when it is shown. After a close at 100
  // s, a request at 110 s runs its action at once, while one at 115 s is scheduled; bForce skips
  // the test.
  if (!bForce && Now() - LastInterstitialAdClosedTime < kInterstitialSpacing) {
    mOnInterstitialAdClosedFunc = nullptr;
    if (action) action();
    return;
  }
  bShowInterstitial = true;
  // Only one interstitial can be scheduled: a later request replaces both the due time and the
  // action. Asked for at 200 s with time 2, it shows in the first frame at or after 202 s.
  fShowInterstitial = Now() + time;
  mOnInterstitialAdClosedFunc = std::move(action);
}

void AdvertScript::ShowInterstitial() {
  bool shown = false;
  switch (s_mode) {
    case OpAdMode::Mix:
      // The second network is tried whenever the first shows nothing, whether it had no advert
      // loaded or lost its roll, and it then makes a roll of its own.
      shown = ShowInterstitial_PrimaryAds() || ShowInterstitial_VireoAds();
      break;
    case OpAdMode::PrimaryAdOnly:
      shown = ShowInterstitial_PrimaryAds();
      break;
    case OpAdMode::VireoAdOnly:
      shown = ShowInterstitial_VireoAds();
      break;
  }
  // Nothing will send a close event in this case, so the waiting caller is released here.
  if (!shown) RunPendingClose();
}

bool AdvertScript::ShowInterstitial_PrimaryAds() {
  if (!interstitial || !interstitial->IsLoaded()) {
    // The error flag is cleared because a new load starts right here; left set, it would let
    // OnFrame ask again and discard that load.
    isSpotoLoadError = false;
    RequestInterstitial();
    return false;
  }
  // A lost roll keeps the loaded interstitial for a later attempt.
  if (engine::Random::SidePercent() > s_showInterstitial) return false;
  // Stamped at showing too, so the spacing already holds while the advert is open; the close event
  // then moves it on.
  LastInterstitialAdClosedTime = Now();
  interstitial->Show();
  return true;
}

// The second network's video advert stands in for an interstitial here, and its end runs the same
// pending action as a close on the first network.
bool AdvertScript::ShowInterstitial_VireoAds() {
  if (!m_OpVireoAds || !m_OpVireoAds->IsVideoAdReady()) return false;
  if (engine::Random::SidePercent() > s_showInterstitial) return false;
  engine::Ref<AdvertScript> self(this);
  return m_OpVireoAds->ShowVideoAd([self] {
    if (self) self->RunPendingClose();
  });
}

bool AdvertScript::IsInterstitialPrimaryAdsReady() { return interstitial && interstitial->IsLoaded(); }

bool AdvertScript::IsInterstitialVireoAdsReady() { return m_OpVireoAds && m_OpVireoAds->IsVideoAdReady(); }

bool AdvertScript::IsInterstitialReady() {
  switch (s_mode) {
    case OpAdMode::Mix:
      return IsInterstitialPrimaryAdsReady() || IsInterstitialVireoAdsReady();
    case OpAdMode::PrimaryAdOnly:
      return IsInterstitialPrimaryAdsReady();
    case OpAdMode::VireoAdOnly:
      return IsInterstitialVireoAdsReady();
  }
  return false;
}

// ---- rewarded video ----

void AdvertScript::RequestRewardedVideo() {
  // Both flags are cleared and both times restarted, so OnFrame does not ask again for a load that
  // has just begun.
  isVideoLoadError = false;
  isVideoClosed = false;
  lastLoadVideoTime = lastVideoCloseTime = Now();
  Video().Load(adRewardVideoUnitId);
}

void AdvertScript::OnVideoEvent(engine::AdEvent event) {
  switch (event) {
    case engine::AdEvent::Loaded:
      isVideoLoadError = false;
      videoFailedCount = 0;
      updateLastLoadVideoTime = true;
      break;
    case engine::AdEvent::FailedToLoad:
      isVideoLoadError = true;
      ++videoFailedCount;
      updateLastLoadVideoTime = true;
      break;
    case engine::AdEvent::Closed:
      // A copy is called rather than the member, since the callback may start another showing,
      // which replaces the member while it is still running.
      if (CallbackFunc closed = onCloseFunc) closed();
      isVideoClosed = true;
      updateVideoCloseTime = true;
      break;
    case engine::AdEvent::Rewarded:
      if (CallbackFunc reward = onRewardFunc) reward();
      break;
    default:
      break;
  }
}

void AdvertScript::s_ShowRewardVideo(OnCloseAdCallback closeCallback) {
  if (!s_ShowRewardVideoIfReady(std::move(closeCallback))) BubbleInfoOxly::s_ShowText(kVideoNotReady);
}

bool AdvertScript::s_ShowRewardVideoIfReady(OnCloseAdCallback closeCallback) {
  AdvertScript* ads = Instance();
  if (!ads || !ads->IsRewardVideoReady()) return false;
  // One record a showing: a reward that came before the close is what the caller gets.
  auto rewarded = std::make_shared<bool>(false);
  auto callback = std::make_shared<OnCloseAdCallback>(std::move(closeCallback));
  // The first network reports reward and close as separate events, joined here through the shared
  // record. The second reports a single result through m_OnCloseAdCallback. Both paths share one
  // copy of the caller's callback, since which network plays is decided only in ShowRewardVideo.
  ads->onRewardFunc = [rewarded] { *rewarded = true; };
  ads->onCloseFunc = [rewarded, callback] {
    if (*callback) (*callback)(*rewarded);
  };
  ads->m_OnCloseAdCallback = [callback](bool success) {
    if (*callback) (*callback)(success);
  };
  ads->ShowRewardVideo();
  return true;
}

void AdvertScript::ShowRewardVideo() {
  switch (s_mode) {
    case OpAdMode::Mix:
      if (Video().IsLoaded()) {
        Video().Show();
      } else {
        // The first network starts loading for a later showing while the second plays now.
        RequestRewardedVideo();
        ShowRewardVideo_VireoAds();
      }
      break;
    case OpAdMode::PrimaryAdOnly:
      ShowRewardVideo_PrimaryAds();
      break;
    case OpAdMode::VireoAdOnly:
      ShowRewardVideo_VireoAds();
      break;
  }
}

bool AdvertScript::ShowRewardVideo_PrimaryAds() {
  if (Video().IsLoaded()) {
    Video().Show();
    return true;
  }
  RequestRewardedVideo();
  return false;
}

bool AdvertScript::ShowRewardVideo_VireoAds() {
  if (!m_OpVireoAds) return false;
  engine::Ref<AdvertScript> self(this);
  return m_OpVireoAds->ShowRewardVideo([self](bool success, const std::string&) {
    if (self && self->m_OnCloseAdCallback) self->m_OnCloseAdCallback(success);
  });
}

bool AdvertScript::IsRewardVideoReady_PrimaryAds() { return Video().IsLoaded(); }

bool AdvertScript::IsRewardVideoReady_VireoAds() { return m_OpVireoAds && m_OpVireoAds->IsRewardVideoReady(); }

bool AdvertScript::IsRewardVideoReady() {
  switch (s_mode) {
    case OpAdMode::Mix:
      return IsRewardVideoReady_PrimaryAds() || IsRewardVideoReady_VireoAds();
    case OpAdMode::PrimaryAdOnly:
      return IsRewardVideoReady_PrimaryAds();
    case OpAdMode::VireoAdOnly:
      return IsRewardVideoReady_VireoAds();
  }
  return false;
}

bool AdvertScript::CheckRewardVideoReady() {
  // The request is for the first network, so it is skipped when only the second is in use. In Mix
  // mode the result can still be true, because the second network may have a video ready.
  if (s_mode != OpAdMode::VireoAdOnly && !Video().IsLoaded()) RequestRewardedVideo();
  return IsRewardVideoReady();
}

bool AdvertScript::s_IsVideoReady() { return Instance() && Instance()->IsRewardVideoReady(); }

void AdvertScript::s_CheckVideoReady(int count) {
  // With count 2, the first two calls return and the third resets the counter and checks. The
  // counter is shared by all callers, whatever count they pass.
  if (++VideoCheckCount <= count) return;
  VideoCheckCount = 0;
  if (AdvertScript* ads = Instance()) ads->CheckRewardVideoReady();
}

void AdvertScript::s_ShowInterstitialOrVideo(float time, OnCloseAdCallback closeCallback) {
  int r = engine::Random::SidePercent();
  // With a share of 40, a roll of 30 tries the video and a roll of 40 does not. closeCallback
  // belongs to the video alone; the interstitial is scheduled without an action.
  if (r < s_showVideo && s_ShowRewardVideoIfReady(std::move(closeCallback))) return;
  s_ShowInterstitial(time, nullptr, false);
}

// ---- each frame ----

void AdvertScript::OnFrame() {
  // Holds back frames before the start has completed, and all frames of a duplicate copy.
  if (!mStarted) return;
  float now = Now();
  // The stamps must come before the delay tests below; otherwise a fresh failure would be measured
  // against an old time and retried at once.
  if (updateLastLoadBarTime) lastLoadBarTime = now, updateLastLoadBarTime = false;
  if (updateLastLoadVideoTime) lastLoadVideoTime = now, updateLastLoadVideoTime = false;
  if (updateLastLoadSpotTime) lastLoadSpotTime = now, updateLastLoadSpotTime = false;
  if (updateVideoCloseTime) lastVideoCloseTime = now, updateVideoCloseTime = false;

  // The count includes the first failure, so failures 1 to 10 each earn a retry and the 11th ends
  // them. A successful load sets the count back to 0.
  if (isBarLoadError && barFailedCount <= kMaxFailedLoads && now - lastLoadBarTime >= kLoadRetryDelay) {
    lastLoadBarTime = now;
    // Cleared before the request, so that a failure reported during it is not overwritten.
    isBarLoadError = false;
    RequestBanner();
  }
  bool videoRetry =
      isVideoLoadError && videoFailedCount <= kMaxFailedLoads && now - lastLoadVideoTime >= kLoadRetryDelay;
  // The reload after a close ignores the failure count, so watching a video leads to a new load
  // even after earlier failures.
  bool videoReload = isVideoClosed && now - lastVideoCloseTime >= kVideoReloadDelay;
  if (videoRetry || videoReload) RequestRewardedVideo();
  if (isSpotoLoadError && spotFailedCount <= kMaxFailedLoads && now - lastLoadSpotTime >= kLoadRetryDelay) {
    isSpotoLoadError = false;
    lastLoadSpotTime = now;
    RequestInterstitial();
  }
  if (bShowInterstitial && now >= fShowInterstitial) {
    // The flag drops first because showing may run the caller's action at once, and that action
    // may schedule another interstitial, which clearing afterwards would cancel.
    bShowInterstitial = false;
    ShowInterstitial();
  }
}
