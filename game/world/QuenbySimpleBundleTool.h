#pragma once
// The asset loading queue: models, clips and pictures asked for by folder and name, delivered through a callback.
// PENDING: the queue itself; only the request record and its cancelling are here.

#include "engine/resource/Resources.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QuenbySimpleBundleTool {
 public:
  using OnLoadBundleFinish =
      std::function<void(std::shared_ptr<engine::Asset> asset, const std::vector<std::any>& params)>;
  using OnLoadBundleFail = std::function<void()>;

  /// One request.
  class LoadBundleData {
   public:
    LoadBundleData();
    std::string BundleName;
    std::string BundlePath;
    OnLoadBundleFinish OnLoadFinished;
    OnLoadBundleFail OnLoadFail;
    std::vector<std::any> ParamArray;
    int64_t ID = -1;  // the handle for cancelling
  };

  /// Drops a queued request by its id.
  // PENDING: with no queue there is nothing to drop.
  static void RemoveFromLoadBundleList(int64_t id);
};
