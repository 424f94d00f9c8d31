#pragma once
// The game's pages on the app store: its own page, where the player can rate it, and the developer's page with the
// other games. Each opener is a routine of one step, started by the window that asks on its own component, so the
// page opens in the frame of the tap. The links come from the service settings; an empty one opens nothing.

#include <functional>
#include <string>

namespace engine {
class Routine;
}

class StoreView {
 public:
  /// Opens the game's own store page: the store's details link followed by the app id.
  static engine::Routine RateGame();
  /// Opens the developer's page on the store.
  static engine::Routine MoreGame();
  static void RegisterCallBack(const std::function<void()>& /*callback*/) {}
  /// The text without surrounding white space as a decimal integer; -1 for none, empty or not a number.
  static int StringToInt(const std::string* str);

  /// The two links as the settings make them; "" when unset.
  static std::string RateLink();
  static std::string MoreGamesLink();
};
