#pragma once
// The survival tips that the game's own adverts show, each with an item's picture, from Data/HouseAdTips.json.

#include "engine/advert/HouseAds.h"

#include <vector>

class HouseAdTips {
 public:
  static constexpr const char* kFile = "Data/HouseAdTips.json";
  /// The tips in file order; none (after logging) when the file is missing or broken.
  static std::vector<engine::HouseAdLooks::Tip> Load();
};
