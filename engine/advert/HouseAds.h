#pragma once
// The built-in advert provider. It contacts nobody: its banner, interstitial and rewarded video are the game's own
// screens, built from templates the game names and filled with the game's tips in turn. The interstitial can be
// closed at once; the rewarded video plays for a few seconds and can be skipped, for no reward. The second network
// is not supported, and the tracking request answers at once.

#include "engine/advert/AdNetworks.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HouseAdLooks {
  struct Tip {
    std::string text;
    std::string picture;  // a sprite name, or ""
  };
  std::string bannerTemplate, interstitialTemplate, videoTemplate;
  std::vector<Tip> tips;
  float videoSeconds = 5.0f;
};

/// A provider with the built-in network and an immediate tracking answer.
AdProvider MakeHouseAds(HouseAdLooks looks);

}  // namespace engine
