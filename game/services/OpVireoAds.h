#pragma once
// The second advert network: started with its game id, it shows the interstitial placement "video" and the
// rewarded placement "rewardedVideo" and turns the network's finish event into the advert manager's calls. On a
// platform the network does not support it never starts and nothing is ever ready.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

#include <functional>
#include <string>

namespace engine {
enum class AdShowResult;
}

class OpVireoAds : public engine::Component {
 public:
  /// How a rewarded placement ended: true only when watched to the end, with the result's name.
  using OpVireoAdsCallback = std::function<void(bool bSuccess, const std::string& msg)>;
  static constexpr const char* kVideoPlacement = "video";
  static constexpr const char* kRewardedPlacement = "rewardedVideo";

  static void Describe(engine::Fields<OpVireoAds>&) {}

  void OnFirstFrame() override;

  /// Shows the interstitial placement when the default one is ready; `action` runs when it ends.
  bool ShowVideoAd(std::function<void()> action);
  bool IsVideoAdReady();
  /// Shows the rewarded placement when it is ready; `callback` runs when it ends.
  bool ShowRewardVideo(OpVireoAdsCallback callback);
  bool IsRewardVideoReady();
  void HandleShowResult(engine::AdShowResult) {}
  /// The network's finish event.
  void OnFinish(const std::string& placement, engine::AdShowResult result);

 private:
  std::function<void()> mOnInterstitialAdClosedFunc;
  OpVireoAdsCallback mRewardVideoCallback;
};
