#pragma once
// The scene manager of the two home maps: a play map whose first entry of a new game opens the begin-game window.

#include "game/world/GameSceneManager.h"

class HomeSceneManager : public GameSceneManager {
 public:
  /// The play map's build; nothing of its own.
  void Init(int mapId) override;
  /// The play map's overlays, then on the first entry of the first home map the begin-game window with the
  /// minimap picture hidden; the picture shows on every other entry.
  void OnLoadingFinish() override;
};
