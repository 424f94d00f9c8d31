#pragma once
// The asset loading queue: player part models, NPC models, sound clips and loading pictures asked for by folder and
// name and handed over through a callback. A request is tried in the resource store at once; failing that it joins
// a first-in, first-out queue, from which the current scene's controller starts one load a frame. A load takes one
// frame and then looks the asset up by its bare name; requests for the same asset that reach the head of the queue
// during that frame share it, each with a copy of its own. The queue is emptied and paused while the game changes
// map. Besides the queue: a delayed check that a scene can be loaded, a shader reset for loaded models and the
// rebinding of a worn part to its wearer's bones.

#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "game/core/util/ResourcesManager.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class Object;
}  // namespace engine

class QuenbySimpleBundleTool {
 public:
  /// Gets the asset (a template arrives as a new instance, anything else as stored) and the caller's parameters.
  using OnLoadBundleFinish =
      std::function<void(const ResourcesManager::Loaded& asset, const std::vector<std::any>& params)>;
  using OnLoadBundleFail = std::function<void()>;
  /// Gets whether the scene can be loaded, its name, and no bundle (scenes are never packed in one here).
  using OnLoadSceneFinish =
      std::function<void(bool isSuccess, const std::string& sceneName, std::shared_ptr<engine::Asset> sceneBundle)>;

  static constexpr const char* Separator = "/";
  static constexpr const char* BundleSuffix = ".bundle";
  static constexpr const char* FilePrefix = "file:///";

  /// False while a change of map is under way: nothing starts loading.
  static inline bool IsCanUnloadBundle = true;
  static inline std::string ModelBundlePath = "Model";  // folder of the player's part models
  static inline std::string BundleRootPath = "Bundle";  // folder of downloaded bundles below the data folders

  /// One request.
  class LoadBundleData {
   public:
    LoadBundleData();
    /// The request's key: the same for every request of the same asset.
    const std::string& LoadURL();

    std::string BundleName;
    std::string BundlePath;
    OnLoadBundleFinish OnLoadFinished;
    OnLoadBundleFail OnLoadFail;
    std::vector<std::any> ParamArray;
    int64_t ID = -1;  // the handle for cancelling

   private:
    friend class QuenbySimpleBundleTool;
    std::string mLoadURL;
    bool mCancelled = false;  // cancelled after its load had started: it gets nothing
  };

  /// Asks for bundlePath/bundleName. Found in the store, onFinished runs inside the call and the result is null;
  /// otherwise the queued request comes back, for cancelling.
  static std::shared_ptr<LoadBundleData> LoadBundleInList(const std::string& bundleName, const std::string& bundlePath,
                                                          OnLoadBundleFinish onFinished, OnLoadBundleFail onLoadFail,
                                                          std::vector<std::any> paramArray);
  /// Starts at most one queued load as a routine of component; the scene controllers call it every frame.
  static void LoadBundleListUpdate(engine::Component* component);
  /// Cancels a request by its id (-1 does nothing): a queued one leaves the queue, one whose load has started is
  /// answered with nothing and whatever was made for it is destroyed.
  static void RemoveFromLoadBundleList(int64_t loadingDataId);
  /// Empties the queue; the dropped requests are never answered.
  static void CleanmLoadBundleList();
  /// Keys of the loads in flight; empty when the queue is idle.
  static const std::vector<std::string>& LoadingBundleList();
  /// Requests waiting in the queue.
  static size_t QueuedCount();
  /// The key of an asset: its downloaded file when there is one ("file:///" and the path), else where the shipped
  /// one would lie. Only identifies requests; nothing is read from it.
  static std::string GetLocalUrl(const std::string& folderPath, const std::string& fileName);
  /// The folder of downloaded bundles: the persistent data folder and BundleRootPath.
  static const std::string& GetLocalPathRoot();
  /// Bundles are never packed here, so there is nothing to unload; false (and a log line) while a change of map
  /// holds the queue.
  static bool UnloadBundle(const std::shared_ptr<engine::Asset>& curBundle, bool flag);
  /// A routine: one frame later tells onLoadFinish whether a scene of that name can be loaded.
  static engine::Routine LoadScene(std::string sceneName, OnLoadSceneFinish onLoadFinish);
  /// Gives obj's own copy of its first material the named shader; an object with no material passes the reset on to
  /// each child instead and answers false. An unknown shader is logged and the material keeps its own.
  static bool ResetShader(engine::Object* obj, const std::string& shaderName);
  /// Rebinds a worn part to the bones of the skeleton under root, in the order its BoneSave names them. A missing
  /// bone is logged and leaves an empty slot, so the others stay on their own bones.
  static std::vector<engine::Ref<engine::Object>> RebuildBones(engine::Object* root, engine::Object* skineObject);
  static std::vector<engine::Ref<engine::Object>> RebuildBones(
      const std::map<std::string, engine::Ref<engine::Object>>& boneDic, engine::Object* skineObject);

 private:
  static engine::Routine LoadRoutine(std::shared_ptr<LoadBundleData> request);
};
