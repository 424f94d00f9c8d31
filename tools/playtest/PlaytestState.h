#pragma once
// The game's state as the play-test driver's `state` command answers it: one JSON object.

#include <string>

class PlaytestState {
 public:
  /// {"map", "timeScale", "tutorialStep", "windows", "gold", "diamonds", "cameraYaw", "player", "backpack",
  /// "equipment", "objects", "npcs", "errors"}; player is null off the play maps.
  static std::string ToJson();
};
