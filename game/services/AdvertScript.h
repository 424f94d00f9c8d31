#pragma once
// The advert manager: one kept component that loads and shows the banner, interstitials and rewarded videos of the
// first network, falls back on the second network (OpVireoAds) by mode, keeps interstitials at least 15 s apart and
// shows each only at a share, retries failed loads and calls back the window that asked. Windows call the static
// operations; the tracking start creates the manager, and until then every static call does nothing.
//
// All times are real seconds since start-up, unaffected by the game's time scale.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class BannerAd;
class InterstitialAd;
class RewardedVideoAd;
class Routine;
enum class AdEvent;
}  // namespace engine
class OpVireoAds;

/// Order of the networks.
enum class OpAdMode { Mix = 0, PrimaryAdOnly = 1, VireoAdOnly = 2 };

class AdvertScript : public engine::Component {
 public:
  using CallbackFunc = std::function<void()>;
  /// Called once a rewarded video ends: true when it earned its reward.
  using OnCloseAdCallback = std::function<void(bool bSuccess)>;

  static constexpr float kInterstitialSpacing = 15.0f;  // seconds between two interstitials
  static constexpr float kLoadRetryDelay = 30.0f;       // seconds after a failed load
  static constexpr float kVideoReloadDelay = 10.0f;     // seconds after a rewarded video closed
  static constexpr int kMaxFailedLoads = 10;            // retries in a row before giving up
  static constexpr float kFirstBannerDelay = 1.0f;      // seconds of game time after start
  static constexpr int kStartedBannerShare = 5;         // percent

  static void Describe(engine::Fields<AdvertScript>& fields) { fields.Handler("SetResult", &AdvertScript::SetResult); }

  // ---- for the windows ----

  /// Schedules an interstitial `time` seconds on; `action` runs when it ends, or at once when spacing drops it.
  static void s_ShowInterstitial(float time, CallbackFunc action, bool bForce);
  /// Plays a rewarded video when one is ready; otherwise the bubble says so and `closeCallback` never runs.
  static void s_ShowRewardVideo(OnCloseAdCallback closeCallback);
  /// Plays a rewarded video when the manager exists and one is ready; whether it started one.
  static bool s_ShowRewardVideoIfReady(OnCloseAdCallback closeCallback);
  static bool s_IsVideoReady();
  /// Every (count + 1)-th call checks the video and asks for a new one when none is loaded.
  static void s_CheckVideoReady(int count);
  /// A rewarded video at the share s_showVideo when one is ready, otherwise an interstitial.
  static void s_ShowInterstitialOrVideo(float time, OnCloseAdCallback closeCallback);
  /// The banner is wanted (true) or not (false).
  static void AdsBannerShow(bool bShow);
  static void s_ShowBannerView();
  static void s_HideBannerView();

  // ---- class-wide state ----

  static AdvertScript* Instance() { return sInstance.Get(); }
  static bool requireConfig;
  static int s_showAdBar;         // banner share, percent
  static int s_showInterstitial;  // interstitial share, percent
  static int s_showVideo;         // share of s_ShowInterstitialOrVideo that tries a video first, percent
  static OpAdMode s_mode;
  static bool sbBarStatus;  // a window wants the banner on screen
  static float LastInterstitialAdClosedTime;
  static int VideoCheckCount;

  // ---- the manager ----

  AdvertScript();
  ~AdvertScript() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardedVideo();
  /// Shows an interstitial now, by mode; when none was shown the pending close call runs.
  void ShowInterstitial();
  void ShowInterstitial(float time, CallbackFunc action, bool bForce);
  bool ShowInterstitial_PrimaryAds();
  bool ShowInterstitial_VireoAds();
  void ShowRewardVideo();
  bool ShowRewardVideo_PrimaryAds();
  bool ShowRewardVideo_VireoAds();
  bool IsRewardVideoReady();
  bool IsRewardVideoReady_PrimaryAds();
  bool IsRewardVideoReady_VireoAds();
  bool IsInterstitialReady();
  bool IsInterstitialPrimaryAdsReady();
  bool IsInterstitialVireoAdsReady();
  bool CheckRewardVideoReady();

  void ShowBanner() { RequestBanner(); }
  void HideBanner() { DestroyBanner(); }
  void DestroyBanner();
  void ShowBannerView();
  void HideBannerView();
  void RestorePostion();
  void DestoryInterstitial();
  void SetResult(const std::string& /*result*/) {}
  /// The network's configuration step, started once a process; nothing to configure here, so it ends at once.
  engine::Routine RequireConfig();

  bool HasBanner() const { return bannerView != nullptr; }
  bool InterstitialScheduled() const { return bShowInterstitial; }
  int BarFailedCount() const { return barFailedCount; }
  int SpotFailedCount() const { return spotFailedCount; }
  int VideoFailedCount() const { return videoFailedCount; }
  OpVireoAds* SecondNetwork() const { return m_OpVireoAds.Get(); }

 private:
  static float Now();
  void OnBannerEvent(engine::AdEvent event);
  void OnInterstitialEvent(engine::AdEvent event);
  void OnVideoEvent(engine::AdEvent event);
  void RunPendingClose();
  engine::RewardedVideoAd& Video();

  static engine::Ref<AdvertScript> sInstance;

  CallbackFunc onRewardFunc;
  CallbackFunc onCloseFunc;
  CallbackFunc mOnInterstitialAdClosedFunc;
  std::unique_ptr<engine::BannerAd> bannerView;
  std::unique_ptr<engine::InterstitialAd> interstitial;
  bool isBarLoadError = false, updateLastLoadBarTime = false;
  float lastLoadBarTime = 0.0f;
  int barFailedCount = 0;
  bool isVideoLoadError = false, updateLastLoadVideoTime = false;
  float lastLoadVideoTime = 0.0f;
  int videoFailedCount = 0;
  bool isVideoClosed = false, updateVideoCloseTime = false;
  float lastVideoCloseTime = 0.0f;
  bool isSpotoLoadError = false, updateLastLoadSpotTime = false;
  float lastLoadSpotTime = 0.0f;
  int spotFailedCount = 0;
  std::string appId, adBarUnitId, adInterstitialUnitId, adRewardVideoUnitId;
  engine::Ref<OpVireoAds> m_OpVireoAds;
  OnCloseAdCallback m_OnCloseAdCallback;
  bool bShowInterstitial = false;
  float fShowInterstitial = 0.0f;
  bool mStarted = false;  // this copy became the manager
};
