/*
 * Takes asset requests from a shared queue through a one-frame load to their callbacks, and holds
 * helpers for scenes, shaders and bones. A request that LoadBundleInList cannot answer at once
 * waits in the queue until LoadBundleListUpdate notes it as started and runs LoadRoutine. There
 * its key decides: the first request with a key does the load, and later ones wait for that
 * result. The lists are function-local statics shared by all callers, and cancelling depends on
 * which list a request is in.
 */
#include "game/world/QuenbySimpleBundleTool.h"

#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "game/characters/player/BoneSave.h"
#include "game/core/util/FrameWait.h"
#include "game/core/util/UUID.h"
#include "game/world/TransDicts.h"

#include <algorithm>
#include <deque>

namespace {

using Request = std::shared_ptr<QuenbySimpleBundleTool::LoadBundleData>;

std::deque<Request>& Queue() {
  static std::deque<Request> queue;
  return queue;
}

std::vector<std::string>& InFlight() {
  static std::vector<std::string> keys;
  return keys;
}

// Requests parked under the key of the load that will answer them.
std::map<std::string, std::vector<Request>>& Waiting() {
  static std::map<std::string, std::vector<Request>> waiting;
  return waiting;
}

// Requests whose load has started, so that a cancel can still reach them.
std::vector<std::weak_ptr<QuenbySimpleBundleTool::LoadBundleData>>& Started() {
  // Weak pointers, so this list does not keep a request alive once its routine and its caller have
  // let go.
  static std::vector<std::weak_ptr<QuenbySimpleBundleTool::LoadBundleData>> started;
  return started;
}

bool IsInFlight(const std::string& key) {
  return std::find(InFlight().begin(), InFlight().end(), key) != InFlight().end();
}

// A key that is not there is no error: after a failed load the routine calls this itself and the
// guard calls it again.
void LeaveFlight(const std::string& key) {
  auto found = std::find(InFlight().begin(), InFlight().end(), key);
  if (found != InFlight().end()) InFlight().erase(found);
}

// Takes the key out of flight however the routine ends, also when its host dies during the frame's wait: a key
// left behind would hold every later change of map back for good.
struct FlightGuard {
  std::string key;
  ~FlightGuard() { LeaveFlight(key); }
};

// Also sweeps out entries whose request has died, for example with a routine that never finished.
void Forget(const Request& request) {
  auto& started = Started();
  started.erase(std::remove_if(started.begin(), started.end(),
                               [&](auto& weak) {
                                 auto held = weak.lock();
                                 return !held || held == request;
                               }),
                started.end());
}

void DestroyUnwanted(const ResourcesManager::Loaded& loaded) {
  if (engine::Object* instance = loaded.instance.Get()) engine::World::Current().Destroy(instance);
}

// What a request that shares another's load receives: a texture as it is, an instance as a copy of its own.
ResourcesManager::Loaded CopyFor(const ResourcesManager::Loaded& loaded) {
  ResourcesManager::Loaded copy;
  copy.asset = loaded.asset;
  if (engine::Object* instance = loaded.instance.Get()) copy.instance = engine::World::Current().Clone(*instance);
  return copy;
}

// "/Model/" and "Model" both give "Model", so the two spellings lead to the same key.
std::string StripOneSlash(std::string_view folder) {
  if (folder.starts_with('/')) folder.remove_prefix(1);
  if (folder.ends_with('/')) folder.remove_suffix(1);
  return std::string(folder);
}

}  // namespace

QuenbySimpleBundleTool::LoadBundleData::LoadBundleData() : ID(UUID::GenUUID()) {}

const std::string& QuenbySimpleBundleTool::LoadBundleData::LoadURL() {
  // Worked out once and kept: set BundlePath and BundleName before the first call, as later
  // changes do not reach the key.
  if (mLoadURL.empty()) mLoadURL = GetLocalUrl(BundlePath, BundleName);
  return mLoadURL;
}

std::shared_ptr<QuenbySimpleBundleTool::LoadBundleData> QuenbySimpleBundleTool::LoadBundleInList(
    const std::string& bundleName, const std::string& bundlePath, OnLoadBundleFinish onFinished,
    OnLoadBundleFail onLoadFail, std::vector<std::any> paramArray) {
  ResourcesManager::Loaded loaded = ResourcesManager::LoadAndInstantiate(bundlePath + Separator + bundleName);
  if (loaded) {
    // The result may hold an instance that already stands in the world, so without a callback to
    // take it, it is destroyed.
    if (onFinished)
      onFinished(loaded, paramArray);
    else
      DestroyUnwanted(loaded);
    return nullptr;
  }
  auto request = std::make_shared<LoadBundleData>();
  request->BundleName = bundleName;
  request->BundlePath = bundlePath;
  request->OnLoadFinished = std::move(onFinished);
  request->OnLoadFail = std::move(onLoadFail);
  request->ParamArray = std::move(paramArray);
  Queue().push_back(request);
  return request;
}

void QuenbySimpleBundleTool::LoadBundleListUpdate(engine::Component* component) {
  // While loading is paused the queue is left as it is, and its requests wait.
  if (!component || !IsCanUnloadBundle || Queue().empty()) return;
  Request request = Queue().front();
  Queue().pop_front();
  if (!component->GetObject().ActiveInHierarchy()) return;  // dropped unanswered
  // Noted before the routine starts: the request has left the queue, so this is where a cancel can
  // still find it.
  Started().push_back(request);
  component->StartRoutine(LoadRoutine(request));
}

// The request is taken by value, so the routine keeps it alive across the wait even if the caller
// drops its pointer.
engine::Routine QuenbySimpleBundleTool::LoadRoutine(Request request) {
  std::string key = request->LoadURL();
  if (IsInFlight(key)) {
    Waiting()[key].push_back(request);  // the load in flight answers it
    co_return;
  }
  // The key goes in before the wait, so a request for the same asset that starts during that frame
  // joins this load and does not begin its own.
  InFlight().push_back(key);
  FlightGuard guard{key};
  co_await FrameWait::NextStep();

  // A different lookup from the first: LoadBundleInList asked for folder and name, such as
  // "Model/Foo", this one asks for "Foo".
  ResourcesManager::Loaded loaded = ResourcesManager::LoadAndInstantiate(request->BundleName);
  std::vector<Request> waiters;
  if (auto found = Waiting().find(key); found != Waiting().end()) {
    // Moved out before any callback runs, so the loops below walk a list of their own that no
    // callback can change.
    waiters = std::move(found->second);
    Waiting().erase(found);
  }
  // From here a cancel no longer finds these requests; one that came earlier is kept in
  // mCancelled, which is checked before each callback.
  for (auto& waiter : waiters) Forget(waiter);
  Forget(request);

  if (!loaded) {
    // Taken out before the failure callbacks, so they no longer see this key as loading. On
    // success the key stays until the guard goes, after the callbacks.
    LeaveFlight(key);
    if (!request->mCancelled && request->OnLoadFail) request->OnLoadFail();
    for (auto& waiter : waiters)
      if (!waiter->mCancelled && waiter->OnLoadFail) waiter->OnLoadFail();
    co_return;
  }
  // The waiters come first because they get clones of the instance: the request's own callback
  // receives the original and may change it, and later clones would carry that change.
  for (auto& waiter : waiters)
    if (!waiter->mCancelled && waiter->OnLoadFinished) waiter->OnLoadFinished(CopyFor(loaded), waiter->ParamArray);
  if (!request->mCancelled && request->OnLoadFinished)
    request->OnLoadFinished(loaded, request->ParamArray);
  else
    DestroyUnwanted(loaded);  // nobody takes it: it must not stand in the scene on its own
}

void QuenbySimpleBundleTool::RemoveFromLoadBundleList(int64_t loadingDataId) {
  if (loadingDataId == -1) return;
  auto& queue = Queue();
  // A request is either queued or started, so finding it here settles the cancel. It is erased
  // without either callback being run.
  auto queued = std::find_if(queue.begin(), queue.end(), [&](auto& r) { return r->ID == loadingDataId; });
  if (queued != queue.end()) {
    queue.erase(queued);
    return;
  }
  // A started load is not stopped: the flag makes LoadRoutine skip the callbacks when it gets to
  // this request.
  for (auto& weak : Started())
    if (auto started = weak.lock(); started && started->ID == loadingDataId) started->mCancelled = true;
}

// Loads already started, and the requests waiting on them, carry on and are still answered.
void QuenbySimpleBundleTool::CleanmLoadBundleList() { Queue().clear(); }

const std::vector<std::string>& QuenbySimpleBundleTool::LoadingBundleList() { return InFlight(); }

size_t QuenbySimpleBundleTool::QueuedCount() { return Queue().size(); }

std::string QuenbySimpleBundleTool::GetLocalUrl(const std::string& folderPath, const std::string& fileName) {
  std::string file = fileName + BundleSuffix;
  std::string folder = StripOneSlash(folderPath);
  std::string local = GetLocalPathRoot() + Separator + folder + Separator + file;
  // The key depends on whether the file exists at the moment of asking, which is one more reason
  // LoadURL keeps its first answer.
  if (engine::Files::Exists(local)) return FilePrefix + local;
  return engine::Resources::ContentRoot() + Separator + BundleRootPath + Separator + folder + Separator + file;
}

const std::string& QuenbySimpleBundleTool::GetLocalPathRoot() {
  // Built on the first call and then fixed: a later change of BundleRootPath does not move this
  // folder, though the fallback path in GetLocalUrl does follow it.
  static const std::string root = engine::Folders::User() + Separator + BundleRootPath;
  return root;
}

bool QuenbySimpleBundleTool::UnloadBundle(const std::shared_ptr<engine::Asset>& /*curBundle*/, bool /*flag*/) {
  if (!IsCanUnloadBundle) {
    engine::Log::Info("Can't Unload Bundle!!!!!!!!!!!!!!!");
    return false;
  }
  return true;  // assets are never unloaded
}

// Nothing is loaded here; the callback learns whether the name exists. Both parameters are taken
// by value because they must outlive the frame's wait.
engine::Routine QuenbySimpleBundleTool::LoadScene(std::string sceneName, OnLoadSceneFinish onLoadFinish) {
  co_await FrameWait::NextStep();
  bool success = engine::World::Current().SceneExists(sceneName);
  if (!success) engine::Log::Warn("Could NOT Find Scene: " + sceneName);
  if (onLoadFinish) onLoadFinish(success, sceneName, nullptr);
}

bool QuenbySimpleBundleTool::ResetShader(engine::Object* obj, const std::string& shaderName) {
  if (!obj) return false;
  auto* renderer = obj->GetComponent<engine::MeshRenderer>();
  // The search goes down until it meets an object with a first material; the children below that
  // one are left alone.
  if (!renderer || renderer->MaterialCount() == 0 || !renderer->SharedMaterial(0)) {
    for (size_t i = 0; i < obj->ChildCount(); ++i) ResetShader(obj->Child(i), shaderName);
    // False even when a child's shader was changed, so the answer speaks for this object alone.
    return false;
  }
  // An empty name counts as success and returns before a copy of the material is asked for.
  if (shaderName.empty()) return true;
  // The object's own copy, so the shared material of every other copy of the model keeps its shader.
  std::shared_ptr<engine::Material> material = renderer->GetMaterial(0);
  if (engine::Shader::Find(shaderName, false))
    material->SetShader(shaderName);
  else
    engine::Log::Warn("unable to refresh shader: " + shaderName + " in material " + material->Path());
  return true;
}

std::vector<engine::Ref<engine::Object>> QuenbySimpleBundleTool::RebuildBones(engine::Object* root,
                                                                              engine::Object* skineObject) {
  static const std::map<std::string, engine::Ref<engine::Object>> kNoBones;
  // A null root still goes through the other overload, so the result has one empty slot for each
  // bone the part names.
  if (!root) return RebuildBones(kNoBones, skineObject);
  TransDicts* dicts = root->GetComponent<TransDicts>();
  // The root's own dictionary is used if it has entries; otherwise the children's subtrees are
  // tried in order until one gives a filled dictionary.
  for (size_t i = 0; (!dicts || dicts->TransDict.empty()) && i < root->ChildCount(); ++i)
    dicts = root->Child(i)->GetComponentInChildren<TransDicts>(true);
  return RebuildBones(dicts ? dicts->TransDict : kNoBones, skineObject);
}

std::vector<engine::Ref<engine::Object>> QuenbySimpleBundleTool::RebuildBones(
    const std::map<std::string, engine::Ref<engine::Object>>& boneDic, engine::Object* skineObject) {
  std::vector<engine::Ref<engine::Object>> bones;
  BoneSave* save = skineObject ? skineObject->GetComponent<BoneSave>() : nullptr;
  // No part, or a part without a BoneSave, gives an empty list and leaves the renderer untouched.
  if (!save) return bones;
  for (const std::string& name : save->BoneNames) {
    auto found = boneDic.find(name);
    // If the part names Hip, Spine, Hand and Spine is missing, the list is Hip, empty, Hand.
    if (found == boneDic.end()) {
      engine::Log::Warn("Find bone erro=" + name);
      bones.emplace_back();  // the slot stays, so the bones after it keep their places in the mesh
      continue;
    }
    bones.push_back(found->second);
  }
  // The part's renderer follows these bones from now on, drawn even while off screen.
  if (auto* skinned = skineObject->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
    // The renderer gets the same list that is returned, empty slots included.
    skinned->Bones = bones;
    skinned->SetEnabled(true);
  }
  return bones;
}
