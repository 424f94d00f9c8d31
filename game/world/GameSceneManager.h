#pragma once
// The scene manager of the play maps: the map's objects, NPCs, survival drain and weather.
// PENDING: the play maps' manager itself; Init takes the row and advances the day, and only the weather switch
// that the effects setting uses is here besides.

#include "game/world/SceneManager.h"

class GameSceneManager : public SceneManager {
 public:
  /// Every entry into a play map is one more step of the day counter.
  // PENDING: the entry count, the placement of objects and NPCs, the player and the weather.
  void Init(int mapId) override;
  /// Shows the map's weather effects (the player switched high effects on).
  // PENDING: the weather effects; with none built there is nothing to show.
  void EnableWeather() {}
  /// Hides them again.
  // PENDING: the weather effects.
  void DisableWeather() {}
};
