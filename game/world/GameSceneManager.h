#pragma once
// The scene manager of the play maps: the map's objects, NPCs, survival drain and weather.
// PENDING: the play maps' manager itself; only the weather switch that the effects setting uses is here.

#include "game/world/SceneManager.h"

class GameSceneManager : public SceneManager {
 public:
  /// Shows the map's weather effects (the player switched high effects on).
  // PENDING: the weather effects; with none built there is nothing to show.
  void EnableWeather() {}
  /// Hides them again.
  // PENDING: the weather effects.
  void DisableWeather() {}
};
