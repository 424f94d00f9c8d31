/*
 * Holds the advert provider in use and carries its events from the call that raised them to a
 * later step. Posted calls gather in one queue on the shared instance, which Deliver empties after
 * the frame. AdEventSink feeds that queue on behalf of a single advert, and its events die with
 * it. If nothing has been installed, the first access puts in a provider whose loads all fail.
 */
#include "engine/advert/Adverts.h"

namespace engine {
namespace {

// Nothing to show: every load fails, so the game's retries run out and no video is ever ready.
class FailingBanner : public BannerAd {
 public:
  explicit FailingBanner(AdListener listener) : mSink(std::move(listener)) {}
  void Load() override { mSink.Post(AdEvent::FailedToLoad); }
  void Show() override {}
  void Hide() override {}
  void SetPosition(BannerPosition) override {}

 private:
  AdEventSink mSink;
};

class FailingInterstitial : public InterstitialAd {
 public:
  explicit FailingInterstitial(AdListener listener) : mSink(std::move(listener)) {}
  void Load() override { mSink.Post(AdEvent::FailedToLoad); }
  bool IsLoaded() const override { return false; }
  void Show() override {}

 private:
  AdEventSink mSink;
};

// Setting a listener replaces the sink, so events still queued for the previous listener are
// dropped. Before the first SetListener a Load reports nothing.
class FailingVideo : public RewardedVideoAd {
 public:
  void SetListener(AdListener listener) override { mSink = std::make_unique<AdEventSink>(std::move(listener)); }
  void Load(const std::string&) override {
    if (mSink) mSink->Post(AdEvent::FailedToLoad);
  }
  bool IsLoaded() const override { return false; }
  void Show() override {}

 private:
  std::unique_ptr<AdEventSink> mSink;
};

// Banners and interstitials are made anew and owned by the caller, while the single video lives
// inside the network and is lent by reference.
class EmptyNetwork : public AdNetwork {
 public:
  void Initialise(const std::string&) override {}
  std::unique_ptr<BannerAd> CreateBanner(const std::string&, BannerPosition, AdListener listener) override {
    return std::make_unique<FailingBanner>(std::move(listener));
  }
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string&, AdListener listener) override {
    return std::make_unique<FailingInterstitial>(std::move(listener));
  }
  RewardedVideoAd& RewardedVideo() override { return mVideo; }

 private:
  FailingVideo mVideo;
};

class UnsupportedNetwork : public SecondAdNetwork {
 public:
  bool IsSupported() const override { return false; }
  void Initialise(const std::string&, bool, FinishListener) override {}
  bool IsReady(const std::string&) const override { return false; }
  void Show(const std::string&) override {}
};

class NoTracking : public TrackingRequest {
 public:
  bool Request(Answer) override { return false; }
};

}  // namespace

// The queued call holds only a weak pointer to the listener. If the sink is destroyed before
// delivery, lock() yields null and the event is dropped; an empty listener is skipped as well.
void AdEventSink::Post(AdEvent event) {
  Adverts::Post([listener = std::weak_ptr<AdListener>(mListener), event] {
    // Held for the call: the handler may destroy the advert, and the sink with it.
    if (std::shared_ptr<AdListener> alive = listener.lock(); alive && *alive) (*alive)(event);
  });
}

Adverts& Adverts::Instance() {
  static Adverts adverts;
  return adverts;
}

AdProvider Adverts::None() {
  AdProvider none;
  none.primary = std::make_unique<EmptyNetwork>();
  none.second = std::make_unique<UnsupportedNetwork>();
  none.tracking = std::make_unique<NoTracking>();
  return none;
}

// Missing parts are filled from None(): a provider with only a primary network gets an unsupported
// second one and a tracking request that returns false. No part is null afterwards, which is why
// EnsureProvider tests the primary alone. References obtained earlier from Primary, Second or
// Tracking end with the old provider.
void Adverts::Install(AdProvider provider) {
  mQueue.clear();  // what the old provider still had to say goes with it
  AdProvider none = None();
  mProvider.primary = provider.primary ? std::move(provider.primary) : std::move(none.primary);
  mProvider.second = provider.second ? std::move(provider.second) : std::move(none.second);
  mProvider.tracking = provider.tracking ? std::move(provider.tracking) : std::move(none.tracking);
}

void Adverts::EnsureProvider() {
  if (!mProvider.primary) Install(None());
}

AdNetwork& Adverts::Primary() {
  EnsureProvider();
  return *mProvider.primary;
}

SecondAdNetwork& Adverts::Second() {
  EnsureProvider();
  return *mProvider.second;
}

TrackingRequest& Adverts::Tracking() {
  EnsureProvider();
  return *mProvider.tracking;
}

void Adverts::Post(std::function<void()> event) { Instance().mQueue.push_back(std::move(event)); }

// The queue is swapped out first because a handler may call Post, and growing the vector being
// walked would invalidate the loop. If A posts B while running, B lands in the emptied mQueue and
// runs at the next Deliver.
void Adverts::Deliver() {
  std::vector<std::function<void()>> due;
  due.swap(mQueue);
  for (auto& event : due) event();
}

}  // namespace engine
