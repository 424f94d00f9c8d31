#pragma once
// Advert pacing shared by every page button of the game: the count of page switches lives in the preferences, so it
// goes on across restarts, and every maxCount-th switch asks for an interstitial.

#include <string>

class AdUtil {
 public:
  /// Counts a page switch under `key`; the maxCount-th asks for an interstitial `delay` seconds on and starts over.
  static void ShowAdWhenSwitch(float delay, const std::string& key, int maxCount);
};
