/*
 * Keeps one slot per equipment part and moves each from the model it shows to the model it should
 * show. LoadModel compares the wanted name with the slot's target and shown names, then takes the
 * model off, cancels, requests or just counts. The caller's callback hands the arrival to
 * LoadModelFinished, which clears the pending state and swaps the model in. The next LoadModel
 * decides from the names left in the slot, so they must stay in step with its model and request.
 */
#include "game/characters/player/PlayerModelObjData.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"

#include <memory>

namespace {

// Does no range check: callers test the type against HEAD and COUNT first.
ModelObjData& Slot(std::array<ModelObjData, PlayerModelObjData::kPartCount>& slots, EQUIP_PART_TYPE type) {
  return slots[static_cast<size_t>(type)];
}

}  // namespace

void PlayerModelObjData::LoadModel(EQUIP_PART_TYPE type, const std::string& targetModelName,
                                   engine::Object* fakeObjRoot,
                                   const QuenbySimpleBundleTool::OnLoadBundleFinish& onLoadModelFinish,
                                   int& needLoadPartNum, const std::string& /*layerStr*/) {
  if (type < EQUIP_PART_TYPE::HEAD || type >= EQUIP_PART_TYPE::COUNT) return;
  ModelObjData& slot = Slot(mPartModelObjData, type);
  if (targetModelName.empty()) {
    // Taken off: whatever was shown or coming goes at once.
    slot.StopLoadingMesh();
    if (slot.ModelObj) engine::World::Current().Destroy(slot.ModelObj.Get());
    slot.ModelObj.Reset();
    slot.ModelName.clear();
    slot.ModelType = type;
    slot.TargetModelName.clear();
    return;
  }
  // With A shown and B loading, asking for A cancels B and counts nothing, asking for C cancels B
  // and counts one, and asking for B skips this block.
  if (targetModelName != slot.TargetModelName) {
    bool load = targetModelName != slot.ModelName;
    // Counted before the request, because a stored model runs the callback inside it and the
    // caller's count must already include this part.
    if (load) ++needLoadPartNum;
    slot.StopLoadingMesh();
    slot.TargetModelName = targetModelName;
    if (!load) return;
    LoadModelMeshData meshData;
    meshData.ModelName = targetModelName;
    meshData.ModelPart = static_cast<int>(type);
    // A model the store holds arrives inside this call and leaves no request behind.
    auto request = QuenbySimpleBundleTool::LoadBundleInList(targetModelName, QuenbySimpleBundleTool::ModelBundlePath,
                                                            onLoadModelFinish, nullptr,
                                                            {meshData, engine::Ref<engine::Object>(fakeObjRoot)});
    slot.LoadingModelData = request;
    slot.LoadingModelId = request ? request->ID : -1;
    return;
  }
  // Asked again while its load is pending: the caller waits for it once more, but it is not requested twice.
  if (targetModelName != slot.ModelName) ++needLoadPartNum;
}

void PlayerModelObjData::LoadModelFinished(const LoadModelMeshData& loadData, engine::Object* modelObj) {
  if (loadData.ModelPart < 0 || loadData.ModelPart >= static_cast<int>(kPartCount)) return;
  ModelObjData& slot = mPartModelObjData[static_cast<size_t>(loadData.ModelPart)];
  // With the target cleared, asking for this same model again matches ModelName and counts no
  // load.
  slot.TargetModelName.clear();
  slot.LoadingModelData.reset();
  slot.LoadingModelId = -1;
  // Has to run while the slot still holds the old model; after the assignments below it would act
  // on the arrival.
  slot.UnloadCurModel();
  slot.ModelName = loadData.ModelName;
  slot.ModelObj = modelObj;
}

void PlayerModelObjData::ActiveModelObj() {
  for (ModelObjData& slot : mPartModelObjData)
    if (slot.ModelObj) slot.ModelObj->SetActive(true);
}

void PlayerModelObjData::StopLoadMesh() {
  for (ModelObjData& slot : mPartModelObjData) slot.StopLoadingMesh();
}

void PlayerModelObjData::UnloadAllModel() {
  for (ModelObjData& slot : mPartModelObjData) slot.UnloadAllModel();
}

void PlayerModelObjData::SetTargetPartId(EQUIP_PART_TYPE type, const std::string& modelName) {
  if (type < EQUIP_PART_TYPE::HEAD || type >= EQUIP_PART_TYPE::COUNT) return;
  Slot(mPartModelObjData, type).TargetModelName = modelName;
}

const std::string& PlayerModelObjData::GetTargetPartName(EQUIP_PART_TYPE type) const {
  // The function returns a reference, so a part out of range needs a string that outlives the
  // call.
  static const std::string kNone;
  if (type < EQUIP_PART_TYPE::HEAD || type >= EQUIP_PART_TYPE::COUNT) return kNone;
  return mPartModelObjData[static_cast<size_t>(type)].TargetModelName;
}
