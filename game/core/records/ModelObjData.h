#pragma once
// One equipment part of a character model: the model shown and the request under way for the next one.

#include "engine/object/Ref.h"
#include "game/core/GameEnums.h"
#include "game/world/QuenbySimpleBundleTool.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Object;
}

class ModelObjData {
 public:
  std::string ModelName;
  EQUIP_PART_TYPE ModelType = EQUIP_PART_TYPE::COUNT;  // COUNT: none
  int64_t LoadingModelId = -1;
  std::shared_ptr<QuenbySimpleBundleTool::LoadBundleData> LoadingModelData;
  engine::Ref<engine::Object> ModelObj;
  std::string TargetModelName;

  /// Destroys the shown model, when there is one.
  void UnloadCurModel();
  /// Cancels the request under way, so that a load already started delivers nothing.
  void StopLoadingMesh();
  void UnloadAllModel() {
    UnloadCurModel();
    StopLoadingMesh();
  }
};
