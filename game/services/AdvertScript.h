#pragma once
// The advert manager: banner, interstitial and rewarded video across the two networks.
// PENDING: the advert manager itself; only the banner switch is here, and with no network there is no banner.

class AdvertScript {
 public:
  /// Shows or hides the banner advert.
  // PENDING: the banner; nothing to show without an advert network.
  static void AdsBannerShow(bool /*show*/) {}
};
