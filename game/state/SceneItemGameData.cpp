/*
 * Looks up an object's building row when first asked and keeps it; a lookup that finds nothing is
 * repeated next time.
 */
#include "game/state/SceneItemGameData.h"

#include "game/core/tables/DataManager.h"
#include "game/core/tables/SceneItemData.h"

const std::shared_ptr<BuildingData>& SceneItemGameData::GetBuildingData() {
  if (!mBuildingData && mItemData && mItemData->SceneItemType() == OBJ_TYPE::BUILDING)
    mBuildingData = DataManager::GetBuildingDataById(mItemData->ID);
  return mBuildingData;
}
