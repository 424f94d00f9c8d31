#include "game/ui_inventory/BuildingRootLogic.h"

void BuildingRootLogic::Reset(const std::shared_ptr<SceneItemGameData>& data, BuildingItemObj* /*sceneObj*/) {
  mCurData = data;
}
