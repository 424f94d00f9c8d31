/*
 * Fakes for the advert interfaces that hold almost no state of their own: each keeps a reference
 * to one shared AdScript, reads its switches when called, and writes counts, flags and callbacks
 * back into it. A test sets the switches, lets the game load and show adverts, then ends them
 * through the script, because showing one posts no event. InstallScriptedAdverts must run before
 * the code under test asks for adverts.
 */
#pragma once
// An advert provider whose every answer a test sets: whether loads succeed, when a shown advert closes, whether a
// video earns its reward, what the second network has ready and whether the tracking request can be made. Its
// events go through the engine's queue like any provider's, so they arrive on the step after the call.

#include "engine/advert/Adverts.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Switches are read at the moment of each call, so changing loadsFail affects the next Load and
// leaves earlier results alone.
struct AdScript {
  bool loadsFail = false;  // of the first network's banner, interstitial and video
  int bannersMade = 0, bannerLoads = 0, interstitialLoads = 0, interstitialShows = 0, videoLoads = 0, videoShows = 0;
  bool bannerShown = false;
  bool interstitialLoaded = false, videoLoaded = false;
  // Borrowed from the newest interstitial, and null once that one is destroyed.
  engine::AdEventSink* interstitialSink = nullptr;
  // Owned here and null until SetListener runs, which must therefore come before a video Load or
  // EndVideo.
  std::unique_ptr<engine::AdEventSink> videoSink;

  bool secondSupported = true, secondInterstitialReady = false, secondVideoReady = false;
  std::vector<std::string> secondShows;
  // No fake calls this; the test invokes it to report that a shown advert has finished.
  engine::SecondAdNetwork::FinishListener secondFinish;

  bool trackingAvailable = true;
  engine::TrackingRequest::Answer trackingAnswer;

  /// The shown interstitial closes.
  void CloseInterstitial() {
    if (interstitialSink) interstitialSink->Post(engine::AdEvent::Closed);
  }
  /// The shown video ends, with its reward first or none.
  void EndVideo(bool rewarded) {
    if (rewarded) videoSink->Post(engine::AdEvent::Rewarded);
    videoSink->Post(engine::AdEvent::Closed);
  }
};

class ScriptedBanner : public engine::BannerAd {
 public:
  ScriptedBanner(AdScript& script, engine::AdListener listener) : mScript(script), mSink(std::move(listener)) {
    ++mScript.bannersMade;
  }
  ~ScriptedBanner() override { mScript.bannerShown = false; }
  void Load() override {
    ++mScript.bannerLoads;
    // A successful load puts the banner up without a Show call, and a failed one takes it down
    // even if Show came earlier.
    mScript.bannerShown = !mScript.loadsFail;
    mSink.Post(mScript.loadsFail ? engine::AdEvent::FailedToLoad : engine::AdEvent::Loaded);
  }
  void Show() override { mScript.bannerShown = true; }
  void Hide() override { mScript.bannerShown = false; }
  void SetPosition(engine::BannerPosition) override {}

 private:
  AdScript& mScript;
  engine::AdEventSink mSink;
};

class ScriptedInterstitial : public engine::InterstitialAd {
 public:
  ScriptedInterstitial(AdScript& script, engine::AdListener listener) : mScript(script), mSink(std::move(listener)) {
    // The newest interstitial takes over the script's sink and starts out unloaded, whatever its
    // predecessor had loaded.
    mScript.interstitialSink = &mSink;
    mScript.interstitialLoaded = false;
  }
  ~ScriptedInterstitial() override {
    // When a replacement is built before the old one is destroyed, the sink already belongs to the
    // new one, and clearing it here would leave CloseInterstitial with nothing to post to.
    if (mScript.interstitialSink == &mSink) mScript.interstitialSink = nullptr;
  }
  void Load() override {
    ++mScript.interstitialLoads;
    mScript.interstitialLoaded = !mScript.loadsFail;
    mSink.Post(mScript.loadsFail ? engine::AdEvent::FailedToLoad : engine::AdEvent::Loaded);
  }
  // The loaded flag is shared, so an older interstitial that is still alive must compare sinks to
  // avoid reporting its successor's load as its own.
  bool IsLoaded() const override { return mScript.interstitialSink == &mSink && mScript.interstitialLoaded; }
  void Show() override {
    ++mScript.interstitialShows;
    // A shown advert is used up: IsLoaded stays false until another Load succeeds or the test sets
    // the flag.
    mScript.interstitialLoaded = false;
  }

 private:
  AdScript& mScript;
  engine::AdEventSink mSink;
};

class ScriptedVideo : public engine::RewardedVideoAd {
 public:
  explicit ScriptedVideo(AdScript& script) : mScript(script) {}
  void SetListener(engine::AdListener listener) override {
    mScript.videoSink = std::make_unique<engine::AdEventSink>(std::move(listener));
  }
  void Load(const std::string&) override {
    ++mScript.videoLoads;
    mScript.videoLoaded = !mScript.loadsFail;
    mScript.videoSink->Post(mScript.loadsFail ? engine::AdEvent::FailedToLoad : engine::AdEvent::Loaded);
  }
  bool IsLoaded() const override { return mScript.videoLoaded; }
  void Show() override {
    ++mScript.videoShows;
    mScript.videoLoaded = false;
  }

 private:
  AdScript& mScript;
};

class ScriptedNetwork : public engine::AdNetwork {
 public:
  explicit ScriptedNetwork(AdScript& script) : mScript(script), mVideo(script) {}
  void Initialise(const std::string&) override {}
  std::unique_ptr<engine::BannerAd> CreateBanner(const std::string&, engine::BannerPosition,
                                                 engine::AdListener listener) override {
    return std::make_unique<ScriptedBanner>(mScript, std::move(listener));
  }
  std::unique_ptr<engine::InterstitialAd> CreateInterstitial(const std::string&, engine::AdListener listener) override {
    return std::make_unique<ScriptedInterstitial>(mScript, std::move(listener));
  }
  engine::RewardedVideoAd& RewardedVideo() override { return mVideo; }

 private:
  AdScript& mScript;
  // One video lives as long as the network and is handed out by reference, whereas banners and
  // interstitials are made anew and owned by the caller.
  ScriptedVideo mVideo;
};

class ScriptedSecondNetwork : public engine::SecondAdNetwork {
 public:
  explicit ScriptedSecondNetwork(AdScript& script) : mScript(script) {}
  bool IsSupported() const override { return mScript.secondSupported; }
  void Initialise(const std::string&, bool, FinishListener onFinish) override { mScript.secondFinish = onFinish; }
  bool IsReady(const std::string& placement) const override {
    if (!mScript.secondSupported) return false;
    // An empty placement asks about the interstitial, and any other name shares the single video
    // flag.
    return placement.empty() ? mScript.secondInterstitialReady : mScript.secondVideoReady;
  }
  // Only records the placement. The ready flags stay as they were, so a test that wants the advert
  // used up clears them itself.
  void Show(const std::string& placement) override { mScript.secondShows.push_back(placement); }

 private:
  AdScript& mScript;
};

class ScriptedTracking : public engine::TrackingRequest {
 public:
  explicit ScriptedTracking(AdScript& script) : mScript(script) {}
  bool Request(Answer onAnswer) override {
    // A refusal returns false and stores no answer; true means the answer is still to come, when
    // the test calls trackingAnswer.
    if (!mScript.trackingAvailable) return false;
    mScript.trackingAnswer = std::move(onAnswer);
    return true;
  }

 private:
  AdScript& mScript;
};

/// Installs a provider that follows `script`, which must outlive the adverts made.
inline void InstallScriptedAdverts(AdScript& script) {
  engine::AdProvider provider;
  provider.primary = std::make_unique<ScriptedNetwork>(script);
  provider.second = std::make_unique<ScriptedSecondNetwork>(script);
  provider.tracking = std::make_unique<ScriptedTracking>(script);
  engine::Adverts::Instance().Install(std::move(provider));
}

}  // namespace testing_support
