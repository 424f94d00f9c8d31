#pragma once
// The worn part models of a character copy outside the play (the preview figure): one slot per equipment part,
// each knowing the model it shows, the model it should show and the load under way. It decides per part whether a
// load is needed, starts it through the asset queue, counts what the caller waits for and swaps arrivals in.

#include "game/core/GameEnums.h"
#include "game/core/records/LoadModelMeshData.h"
#include "game/core/records/ModelObjData.h"
#include "game/world/QuenbySimpleBundleTool.h"

#include <array>
#include <string>

namespace engine {
class Object;
}

class PlayerModelObjData {
 public:
  static constexpr size_t kPartCount = static_cast<size_t>(EQUIP_PART_TYPE::COUNT);

  std::array<ModelObjData, kPartCount>& PartModelObjData() { return mPartModelObjData; }

  /// Brings one part towards a model name (empty: takes it off at once); adds 1 to needLoadPartNum for every load
  /// the caller must wait for. The request's parameters are the LoadModelMeshData and a Ref to fakeObjRoot.
  void LoadModel(EQUIP_PART_TYPE type, const std::string& targetModelName, engine::Object* fakeObjRoot,
                 const QuenbySimpleBundleTool::OnLoadBundleFinish& onLoadModelFinish, int& needLoadPartNum,
                 const std::string& layerStr);
  /// A load arrived: it replaces the part's shown model.
  void LoadModelFinished(const LoadModelMeshData& loadData, engine::Object* modelObj);
  /// Shows every part model there is.
  void ActiveModelObj();
  /// Cancels every pending load.
  void StopLoadMesh();
  /// Destroys every model and cancels every load.
  void UnloadAllModel();
  void SetTargetPartId(EQUIP_PART_TYPE type, const std::string& modelName);
  const std::string& GetTargetPartName(EQUIP_PART_TYPE type) const;

 private:
  std::array<ModelObjData, kPartCount> mPartModelObjData;
};
