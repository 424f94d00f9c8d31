#pragma once
// What the game asks of an advert provider: a first network with a banner, interstitials and one shared rewarded
// video; a second network that shows placements by name; and the ad-tracking request whose answer lets adverts
// start. A provider delivers every event on the main thread after the call that caused it has returned, also while
// the game is paused, so a handler may destroy the very advert that raised it.

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// What an advert of the first network reports.
enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeftApplication };
using AdListener = std::function<void(AdEvent)>;

/// Where the banner sits.
enum class BannerPosition { Bottom, Top };

/// A banner; destroying the object takes it off the screen. It shows as soon as it has loaded unless hidden.
class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetPosition(BannerPosition position) = 0;
};

/// A full-screen advert, good for one showing.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

/// The network's one rewarded video, loaded again after each showing.
class RewardedVideoAd {
 public:
  virtual ~RewardedVideoAd() = default;
  virtual void SetListener(AdListener listener) = 0;
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

/// The first network.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void Initialise(const std::string& appId) = 0;
  virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerPosition position,
                                                 AdListener listener) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId, AdListener listener) = 0;
  virtual RewardedVideoAd& RewardedVideo() = 0;
};

/// How a placement of the second network ended.
enum class AdShowResult { Finished, Skipped, Failed };

/// The second network: placements are shown by name; "" asks about its default placement.
class SecondAdNetwork {
 public:
  using FinishListener = std::function<void(const std::string& placement, AdShowResult result)>;
  virtual ~SecondAdNetwork() = default;
  /// An unsupported network is never ready.
  virtual bool IsSupported() const = 0;
  virtual void Initialise(const std::string& gameId, bool testMode, FinishListener onFinish) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement) = 0;
};

/// The ad-tracking authorisation request.
class TrackingRequest {
 public:
  using Answer = std::function<void(const std::string& answer)>;
  virtual ~TrackingRequest() = default;
  /// Asks once; the answer comes later through `onAnswer`. False when the request cannot be made at all.
  virtual bool Request(Answer onAnswer) = 0;
};

/// One provider: both networks and the tracking request.
struct AdProvider {
  std::unique_ptr<AdNetwork> primary;
  std::unique_ptr<SecondAdNetwork> second;
  std::unique_ptr<TrackingRequest> tracking;
};

/// Hands an advert's events to its listener on a later step; events still queued when the sink goes are dropped.
class AdEventSink {
 public:
  explicit AdEventSink(AdListener listener) : mListener(std::make_shared<AdListener>(std::move(listener))) {}
  AdEventSink(const AdEventSink&) = delete;
  AdEventSink& operator=(const AdEventSink&) = delete;
  void Post(AdEvent event);

 private:
  std::shared_ptr<AdListener> mListener;
};

}  // namespace engine
