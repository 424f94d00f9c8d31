#pragma once
// The build-site window: the materials a site or a block needs, what the player has of them, and the build button.
// PENDING: the window itself; while it is absent a site's arrival opens nothing.

#include "game/core/SingletonVireo.h"

#include <memory>

class SceneItemGameData;
class BuildingItemObj;

class BuildingRootLogic : public SingletonVireo<BuildingRootLogic> {
 public:
  /// Fills the window for a site and its object.
  // PENDING: the material list and the build button.
  void Reset(const std::shared_ptr<SceneItemGameData>& /*data*/, BuildingItemObj* /*sceneObj*/) {}
};
