#pragma once
// The speech bubble over the player character.
// PENDING: the bubble; with no player character it says nothing.

#include <string>

class PlayerDialog {
 public:
  /// Lets the player say a line.
  static void StaticShowWord(const std::string& /*text*/) {}
};
