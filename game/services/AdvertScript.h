#pragma once
// The advert manager: banner, interstitial and rewarded video across the two networks.
// PENDING: the advert manager itself; only the banner switch and the rewarded-video request are here, and with no
// network there is no banner and no video is ever ready.

#include <functional>

class AdvertScript {
 public:
  /// Called once a rewarded video ends: true when it was watched to the end.
  using RewardCallback = std::function<void(bool watched)>;

  /// Shows or hides the banner advert.
  // PENDING: the banner; nothing to show without an advert network.
  static void AdsBannerShow(bool /*show*/) {}
  /// Plays a rewarded video and reports how it ended; without a ready video the player is told so and no call
  /// comes.
  // PENDING: the videos; with no network none is ready.
  static void s_ShowRewardVideo(RewardCallback callback);
};
