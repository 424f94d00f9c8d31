#pragma once
// Advert pacing shared by every page button of the game.
// PENDING: the advert manager; with no advert network a page switch asks for nothing.

#include <string>

class AdUtil {
 public:
  /// Counts a page switch; every `every`-th switch would ask for an interstitial after `delay` seconds.
  static void ShowAdWhenSwitch(float /*delay*/, const std::string& /*counterKey*/, int /*every*/) {}
};
