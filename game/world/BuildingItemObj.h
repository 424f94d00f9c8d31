#pragma once
// A building on a map: a site until it is built.
// PENDING: the building itself; only whether it stands is here.

#include "game/state/SceneItemGameData.h"
#include "game/world/SceneItemObj.h"

class BuildingItemObj : public SceneItemObj {
 public:
  static constexpr int kBuiltHp = 51;  // hit points from which a building stands

  /// The building is built.
  bool IsComplete() const { return CurData && CurData->HP() >= kBuiltHp; }
};
