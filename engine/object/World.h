#pragma once
// The world owns every object, dispatches the per-frame moments and carries out destruction and scene changes at
// the frame's end. Every dispatch loop survives callbacks that create, destroy, re-parent or re-enter.

#include "engine/object/Object.h"
#include "engine/object/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Template;
class SceneLoad;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world of this process (the one made last).
  static World& Current();

  // ---- objects ----

  /// A new empty object at the root of the active scene, or under parent.
  Object* CreateObject(std::string name, Object* parent = nullptr);
  /// A deep copy of a live object (references inside the copy remapped to the copy), under parent.
  Object* Clone(const Object& original, Object* parent = nullptr, bool keepWorldPose = false);
  /// A new instance of a template; nullptr (and an error) when it cannot be built.
  Object* Instantiate(const Template& tmpl, Object* parent = nullptr);
  /// Instantiates the template at a resource path (without extension).
  Object* Instantiate(std::string_view templatePath, Object* parent = nullptr);
  /// Marks at once (OnDisable runs now); carried out at the frame's end.
  void Destroy(Object* object);
  void Destroy(Component* component);
  /// Moves a root object into the persistent scene, so it survives scene loads.
  void KeepAcrossScenes(Object* object);
  /// The first object, active in a scene, with this name; searches the whole tree.
  Object* FindObject(std::string_view name) const;
  /// Every component of a type on objects active in the hierarchy.
  template <class T>
  std::vector<T*> FindComponents() const;
  template <class T>
  T* FindComponent() const;
  /// Runs the operation of that name on the first active object so named, with a text; false when nothing took it.
  bool SendMessage(std::string_view objectName, std::string_view operation, const std::string& text = {});
  /// Runs the operation of that name on every component of every active object that has one, in scene order.
  void Broadcast(std::string_view operation);

  // ---- scenes ----

  Scene& ActiveScene() { return *mActive; }
  Scene& PersistentScene() { return *mPersistent; }
  /// Replaces the active scene with the named one. Inside a step the swap waits for the frame's end.
  void LoadScene(std::string_view name);
  /// Starts loading over several frames; the scene activates itself when it is ready.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  /// Whether a scene file of that name exists.
  bool SceneExists(std::string_view name) const;
  /// Called after every scene swap with the new scene's name.
  void OnSceneLoaded(std::function<void(const std::string&)> listener);
  /// Seconds of scaled time since the active scene was loaded.
  double TimeSinceSceneLoad() const;

  // ---- the step, driven by the engine loop ----

  void RunFirstFrames();
  void RunMoment(Moment moment);
  /// Carries out destruction, then a pending scene swap.
  void EndFrame();
  /// Advances asynchronous loads.
  void AdvanceLoads();
  /// Destroys everything at once (shutdown).
  void Clear();
  /// Set by the loop while a step runs: scene swaps then wait for the frame's end.
  void SetInStep(bool inStep) { mInStep = inStep; }
  /// Objects alive, for tests and the benchmark.
  size_t ObjectCount() const { return mObjectCount; }

 private:
  friend class Object;
  friend class Component;
  friend class SceneLoad;
  friend class Loader;

  void Register(Component& component);
  void Unregister(Component& component);
  void QueueFirstFrame(Component& component);
  void CompactLists();
  void CarryOutDestruction();
  void DestroyNow(std::unique_ptr<Object> object);
  void SwapScene(std::unique_ptr<Scene> scene);
  /// Destroys a scene's roots at once, with every moment that destruction brings.
  void DestroyRoots(Scene& scene);
  std::unique_ptr<Object> Detach(Object& object);
  void AddRoot(Scene& scene, std::unique_ptr<Object> object);
  void ForEachObject(const std::function<void(Object&)>& fn) const;
  void SceneActivated();

  std::unique_ptr<Scene> mActive;
  std::unique_ptr<Scene> mPersistent;
  std::vector<Component*> mLists[kDispatchedMoments];
  std::vector<Ref<Component>> mFirstFrameQueue;
  std::vector<Ref<Object>> mDoomedObjects;
  std::vector<Ref<Component>> mDoomedComponents;
  std::vector<std::function<void(const std::string&)>> mSceneListeners;
  std::string mPendingScene;
  std::shared_ptr<SceneLoad> mPendingAsync;
  std::vector<std::shared_ptr<SceneLoad>> mLoads;
  int mDispatchDepth = 0;
  bool mListsDirty = false;
  bool mInStep = false;
  size_t mObjectCount = 0;
  double mSceneLoadedAt = 0;
};

template <class T>
std::vector<T*> World::FindComponents() const {
  std::vector<T*> found;
  for (Scene* scene : {mActive.get(), mPersistent.get()})
    for (auto& root : scene->mRoots) root->GetComponentsInChildren<T>(found, false);
  return found;
}

template <class T>
T* World::FindComponent() const {
  for (Scene* scene : {mActive.get(), mPersistent.get()})
    for (auto& root : scene->mRoots)
      if (T* found = root->GetComponentInChildren<T>(false)) return found;
  return nullptr;
}

}  // namespace engine
