#pragma once
// The world map's scene manager.
// PENDING: the world-map chooser; redrawing the node buttons does nothing while it is absent.

#include "game/world/SceneManager.h"

class ChooseMapSceneManager : public SceneManager {
 public:
  /// Redraws every node's buttons.
  static void UpdateMapObjBtn() {}
};
