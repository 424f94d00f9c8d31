/*
 * Binds a scene object to its record, which Reset uses for placement and Radius for the table's
 * size, with the base radius until a row is known.
 */
#include "game/world/SceneItemObj.h"

#include "engine/object/Object.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/SceneItemGameData.h"

float SceneItemObj::Radius() const {
  if (!mCurData || !mCurData->ItemData()) return Obj::Radius();
  return mCurData->ItemData()->PrefabRadiusMeter();
}

void SceneItemObj::Reset(std::shared_ptr<SceneItemGameData> data) {
  Obj::Reset();
  mCurData = std::move(data);
  if (!mCurData) return;
  if (mCurData->ItemData()) mObjType = mCurData->ItemData()->SceneItemType();
  GetObject().SetPosition(mCurData->Pos);
  // Sets yaw only; ResourceItemObj tilts grass and bushes afterwards.
  GetObject().SetEulerAngles({0.0f, mCurData->AnglesY, 0.0f});
}
