/*
 * Releases a part's shown model and its pending request, each independently of the other.
 */
#include "game/core/records/ModelObjData.h"

#include "engine/object/World.h"

void ModelObjData::UnloadCurModel() {
  if (ModelName.empty()) return;
  if (ModelObj) engine::World::Current().Destroy(ModelObj.Get());
  ModelObj.Reset();
  ModelName.clear();
}

void ModelObjData::StopLoadingMesh() {
  if (!LoadingModelData) return;
  // Cleared before the request is dropped, because others may still hold it.
  LoadingModelData->OnLoadFinished = nullptr;
  QuenbySimpleBundleTool::RemoveFromLoadBundleList(LoadingModelData->ID);
  LoadingModelData.reset();
  LoadingModelId = -1;
}
