#pragma once
// A scene object placed from a record: a building, a resource, a loot box or a fire.
// PENDING: the scene objects themselves; only the record they keep is here.

#include "game/core/Obj.h"

#include <memory>

class SceneItemGameData;

class SceneItemObj : public Obj {
 public:
  std::shared_ptr<SceneItemGameData> CurData;
};
