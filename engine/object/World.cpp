/*
 * Owns the active and the persistent scene and drives the components in them through their lives.
 * Enabled components are registered in one list per moment, which RunMoment walks, while first
 * frames go through a queue of their own. Destroy only disables, marks and queues; EndFrame then
 * frees what was queued, tidies the lists and activates a waiting scene, in that order. While
 * mDispatchDepth is above zero the lists keep their positions and LoadScene only notes its
 * request, so callbacks may destroy, disable or load without disturbing the walk that called them.
 */
#include "engine/object/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Loader.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/Template.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
World* gCurrent = nullptr;
constexpr int kMaxFirstFramePasses = 16;  // first frames that create objects with first frames of their own

// Gives the position of a moment in mLists and in a component's mSlots. Register puts nothing in
// list 0, because first frames wait in mFirstFrameQueue instead.
int MomentIndex(Moment moment) {
  switch (moment) {
    case kMomentFirstFrame:
      return 0;
    case kMomentPhysicsStep:
      return 1;
    case kMomentFrame:
      return 2;
    case kMomentLateFrame:
      return 3;
    default:
      return 2;
  }
}
}  // namespace

World::World() : mActive(std::make_unique<Scene>("Untitled")), mPersistent(std::make_unique<Scene>("Persistent")) {
  gCurrent = this;
}

World::~World() {
  // Clear comes first, so that OnDisable and OnDestroy can still reach this world through Current.
  Clear();
  if (gCurrent == this) gCurrent = nullptr;
}

World& World::Current() { return *gCurrent; }

// ---- objects ----

Object* World::CreateObject(std::string name, Object* parent) {
  std::unique_ptr<Object> object(new Object(*this, std::move(name)));
  Object* raw = object.get();
  if (parent) {
    raw->mParent = parent;
    raw->mScene = parent->mScene;
    parent->mChildren.push_back(std::move(object));
    // The new object has no components yet, so this only sets its flag. Components added
    // afterwards to an active object are created and enabled by Attach at once.
    raw->UpdateActiveInHierarchy(parent->ActiveInHierarchy());
  } else {
    AddRoot(*mActive, std::move(object));
    raw->UpdateActiveInHierarchy(true);
  }
  return raw;
}

void World::AddRoot(Scene& scene, std::unique_ptr<Object> object) {
  object->mParent = nullptr;
  object->SetSceneRecursive(&scene);
  scene.mRoots.push_back(std::move(object));
}

// Hands ownership to the caller, who must store the pointer or the object dies with it. mScene is
// left as it was, which SetParent uses to find the scene for a new root. An object missing from
// its sibling list gives nullptr and is not changed.
std::unique_ptr<Object> World::Detach(Object& object) {
  auto& siblings =
      object.mParent ? object.mParent->mChildren : (object.mScene ? object.mScene->mRoots : mActive->mRoots);
  for (auto it = siblings.begin(); it != siblings.end(); ++it)
    if (it->get() == &object) {
      std::unique_ptr<Object> owned = std::move(*it);
      siblings.erase(it);
      object.mParent = nullptr;
      if (object.mTransformVersion) object.MarkTransformChanged();
      return owned;
    }
  return nullptr;
}

Object* World::Clone(const Object& original, Object* parent, bool keepWorldPose) {
  Object* copy = Loader::Clone(*this, original, parent);
  // Only position and rotation are matched; the scale stays as Loader::Clone left it.
  if (copy && keepWorldPose) {
    copy->SetPosition(original.Position());
    copy->SetRotation(original.Rotation());
  }
  return copy;
}

Object* World::Instantiate(const Template& tmpl, Object* parent) { return Loader::Instantiate(*this, tmpl, parent); }

Object* World::Instantiate(std::string_view templatePath, Object* parent) {
  auto tmpl = Resources::Load<Template>(templatePath);
  if (!tmpl) {
    Log::Error(Str("no template at ", templatePath));
    return nullptr;
  }
  return Instantiate(*tmpl, parent);
}

void World::Destroy(Object* object) {
  if (!object || object->mDoomed) return;
  Ref<Object> alive(object);
  std::function<void(Object&)> mark = [&](Object& at) {
    at.mDoomed = true;
    for (auto& component : at.mComponents) component->mDoomed = true;
    for (auto& child : at.mChildren) mark(*child);
  };
  // Disable first, so OnDisable sees a world in which the object still stands, then mark the subtree.
  bool wasActive = object->mActiveInHierarchy;
  // Set before the callbacks run: a second Destroy from inside OnDisable then returns at the top,
  // and SetActive cannot bring the object back. The memory stays until CarryOutDestruction.
  object->mDoomed = true;
  if (wasActive) object->UpdateActiveInHierarchy(false);
  if (!alive) return;
  mark(*object);
  mDoomedObjects.push_back(alive);
}

void World::Destroy(Component* component) {
  if (!component || component->mDoomed) return;
  Ref<Component> alive(component);
  component->mDoomed = true;
  if (component->mEnabledCalled) {
    // Cleared before OnDisable, so switching the object off from inside that call does not disable
    // the component a second time.
    component->mEnabledCalled = false;
    Unregister(*component);
    Scheduler::Instance().StopRoutines(*component);
    component->OnDisable();
  }
  if (alive) mDoomedComponents.push_back(alive);
}

void World::KeepAcrossScenes(Object* object) {
  if (!object) return;
  // A scene owns only its roots, so a child takes its whole tree along. The active flags are not
  // touched, hence no OnDisable or OnEnable runs.
  Object& root = object->Root();
  if (root.mScene == mPersistent.get()) return;
  std::unique_ptr<Object> owned = Detach(root);
  if (owned) AddRoot(*mPersistent, std::move(owned));
}

// Visits inactive objects too, each parent before its children. The callback must not add or
// remove objects, since that would invalidate the vectors being walked; Broadcast therefore
// collects its targets first.
void World::ForEachObject(const std::function<void(Object&)>& fn) const {
  std::function<void(Object&)> walk = [&](Object& object) {
    fn(object);
    for (auto& child : object.mChildren) walk(*child);
  };
  for (Scene* scene : {mActive.get(), mPersistent.get()})
    for (auto& root : scene->mRoots) walk(*root);
}

Object* World::FindObject(std::string_view name) const {
  // The first match wins, with the active scene before the persistent one; the walk itself cannot
  // stop early.
  Object* found = nullptr;
  ForEachObject([&](Object& object) {
    if (!found && object.mActiveInHierarchy && object.mName == name) found = &object;
  });
  return found;
}

bool World::SendMessage(std::string_view objectName, std::string_view operation, const std::string& text) {
  Object* object = FindObject(objectName);
  if (!object) return false;
  for (size_t i = 0; i < object->ComponentCount(); ++i) {
    Ref<Component> component(object->ComponentAt(i));
    const HandlerInfo* info = component->Type().FindHandler(operation);
    if (!info) continue;
    if (info->callText)
      info->callText(*component, text);
    else
      info->call(*component, nullptr);
    return true;
  }
  return false;
}

void World::Broadcast(std::string_view operation) {
  std::vector<std::pair<Ref<Component>, const HandlerInfo*>> targets;
  ForEachObject([&](Object& object) {
    if (!object.mActiveInHierarchy) return;
    for (auto& component : object.mComponents)
      if (const HandlerInfo* info = component->Type().FindHandler(operation))
        targets.emplace_back(Ref<Component>(component.get()), info);
  });
  // Collected first: a receiver may change the tree.
  for (auto& [component, info] : targets)
    if (component && !component->IsMarkedForDestruction()) info->call(*component, nullptr);
}

// ---- dispatch ----

void World::Register(Component& component) {
  uint32_t moments = component.Type().Moments();
  for (Moment moment : {kMomentPhysicsStep, kMomentFrame, kMomentLateFrame}) {
    if (!(moments & moment)) continue;
    int index = MomentIndex(moment);
    // A slot of -1 means not listed, so registering twice adds no second entry. With five entries
    // in the list, the new component gets slot 5.
    if (component.mSlots[index] >= 0) continue;
    component.mSlots[index] = static_cast<int>(mLists[index].size());
    mLists[index].push_back(&component);
  }
  // Switching a component off and on before its first frame queues it twice; RunFirstFrames skips
  // the second entry by mFirstFrameDone.
  if ((moments & kMomentFirstFrame) && !component.mFirstFrameDone) mFirstFrameQueue.emplace_back(&component);
}

// Empties the slot instead of erasing it, so that a RunMoment in progress keeps its indices.
// Calling it again does nothing, because the slots are then -1.
void World::Unregister(Component& component) {
  for (int index = 0; index < kDispatchedMoments; ++index) {
    int slot = component.mSlots[index];
    if (slot >= 0 && slot < static_cast<int>(mLists[index].size()) && mLists[index][slot] == &component) {
      mLists[index][slot] = nullptr;
      mListsDirty = true;
    }
    component.mSlots[index] = -1;
  }
}

// Closes the gaps and renumbers: A, null, C becomes A, C, and the slot of C goes from 2 to 1. It
// waits until no dispatch is running, as moved entries would be skipped.
void World::CompactLists() {
  if (!mListsDirty || mDispatchDepth > 0) return;
  for (int index = 0; index < kDispatchedMoments; ++index) {
    auto& list = mLists[index];
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->mSlots[index] = static_cast<int>(i);
  }
  mListsDirty = false;
}

namespace {
// Where an object stands: persistent scene first, then sibling positions from the root down.
std::vector<int> OrderKey(const Component& component, const Scene* persistent) {
  // In the active scene, the first component on child 1 of root 2 gets {1, 2, 1, -1, 0}, and the
  // first one on that root {1, 2, -1, 0}. The -1 is below any sibling position, so the root's own
  // components come first.
  std::vector<int> key;
  const Object* object = &component.GetObject();
  std::vector<int> path;
  for (const Object* at = object; at; at = at->Parent()) path.push_back(at->SiblingIndex());
  key.push_back(object->GetScene() == persistent ? 0 : 1);
  key.insert(key.end(), path.rbegin(), path.rend());
  // Parents sort before their children because a shorter prefix compares less; within an object, list order.
  key.push_back(-1);
  for (size_t i = 0; i < object->ComponentCount(); ++i)
    if (object->ComponentAt(i) == &component) key.push_back(static_cast<int>(i));
  return key;
}
}  // namespace

void World::RunFirstFrames() {
  // Components enabled by a first frame get theirs in the next pass of the same call. Whatever
  // remains after the last pass stays queued for the next call.
  for (int pass = 0; pass < kMaxFirstFramePasses && !mFirstFrameQueue.empty(); ++pass) {
    std::vector<std::pair<std::vector<int>, Ref<Component>>> ready;
    for (auto& ref : mFirstFrameQueue)
      if (ref && !ref->mFirstFrameDone && ref->IsActiveAndEnabled())
        ready.emplace_back(OrderKey(*ref, mPersistent.get()), ref);
    // Components not active now keep waiting in the queue for their first enable.
    std::erase_if(mFirstFrameQueue,
                  [](const Ref<Component>& ref) { return !ref || ref->mFirstFrameDone || ref->IsActiveAndEnabled(); });
    std::stable_sort(ready.begin(), ready.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ++mDispatchDepth;
    for (auto& [key, ref] : ready) {
      // An earlier first frame may have destroyed or disabled this one. It has already left the
      // queue, but enabling it again goes through Register, which queues it anew.
      if (!ref || ref->mFirstFrameDone || !ref->IsActiveAndEnabled()) continue;
      ref->mFirstFrameDone = true;
      ref->OnFirstFrame();
    }
    --mDispatchDepth;
  }
}

void World::RunMoment(Moment moment) {
  int index = MomentIndex(moment);
  auto& list = mLists[index];
  // Taken before the walk, so components registered during it wait for the next run of this
  // moment.
  size_t count = list.size();
  ++mDispatchDepth;
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    Component* component = list[i];
    if (!component || component->mDoomed) continue;
    // A component waiting for its first frame gets no other moment yet.
    if ((component->Type().Moments() & kMomentFirstFrame) && !component->mFirstFrameDone) continue;
    switch (moment) {
      case kMomentPhysicsStep:
        component->OnPhysicsStep();
        break;
      case kMomentFrame:
        component->OnFrame();
        break;
      case kMomentLateFrame:
        component->OnLateFrame();
        break;
      default:
        break;
    }
  }
  --mDispatchDepth;
}

// ---- end of frame ----

void World::CarryOutDestruction() {
  // An OnDestroy may doom more, which a further round picks up. Both lists are moved out before
  // they are walked, so Destroy appends to fresh ones; after 64 rounds the rest waits for the next
  // call.
  for (int guard = 0; guard < 64 && (!mDoomedObjects.empty() || !mDoomedComponents.empty()); ++guard) {
    auto components = std::move(mDoomedComponents);
    mDoomedComponents.clear();
    for (auto& ref : components) {
      Component* component = ref.Get();
      if (!component) continue;
      Object& owner = component->GetObject();
      if (owner.mDoomed) continue;  // goes with its object
      Scheduler::Instance().StopRoutines(*component);
      Scheduler::Instance().DropCalls(*component);
      // OnDestroy answers OnCreate: a component that was never created does not get it, and the
      // flag keeps it to one call.
      if (component->mCreated && !component->mDestroyCalled) {
        component->mDestroyCalled = true;
        component->OnDestroy();
      }
      for (auto it = owner.mComponents.begin(); it != owner.mComponents.end(); ++it)
        if (it->get() == component) {
          // Held here until the end of the block, so the component leaves both its owner's list
          // and the moment lists before its destructor runs.
          std::unique_ptr<Component> dying = std::move(*it);
          owner.mComponents.erase(it);
          Unregister(*dying);
          break;
        }
    }
    auto objects = std::move(mDoomedObjects);
    mDoomedObjects.clear();
    for (auto& ref : objects) {
      Object* object = ref.Get();
      if (!object) continue;  // went with a doomed parent
      std::unique_ptr<Object> owned = Detach(*object);
      if (owned) DestroyNow(std::move(owned));
    }
  }
}

// Calls OnDestroy through the whole subtree, children before their parent, and frees memory only
// afterwards, so the objects of the subtree still exist during those calls. Objects that never
// went through Destroy are marked here.
void World::DestroyNow(std::unique_ptr<Object> object) {
  std::function<void(Object&)> finish = [&](Object& at) {
    at.mDoomed = true;
    for (auto& child : at.mChildren) finish(*child);
    for (auto& component : at.mComponents) {
      Unregister(*component);
      Scheduler::Instance().StopRoutines(*component);
      Scheduler::Instance().DropCalls(*component);
      if (component->mCreated && !component->mDestroyCalled) {
        component->mDestroyCalled = true;
        component->OnDestroy();
      }
    }
  };
  finish(*object);
  object.reset();
}

void World::EndFrame() {
  CarryOutDestruction();
  CompactLists();
  if (mPendingAsync && mPendingAsync->ReadyToActivate()) {
    // Moved out before Activate, so that a load requested during the activation becomes the next
    // pending one and is not wiped.
    auto load = std::move(mPendingAsync);
    mPendingAsync.reset();
    load->Activate(*this);
  } else if (!mPendingScene.empty()) {
    std::string name = std::move(mPendingScene);
    mPendingScene.clear();
    auto load = std::make_shared<SceneLoad>(name);
    load->ReadNow();
    load->Activate(*this);
  }
}

void World::AdvanceLoads() {
  if (mPendingAsync) mPendingAsync->Advance();
}

// ---- scenes ----

void World::LoadScene(std::string_view name) {
  // The newest request wins: this drops a waiting asynchronous load, just as LoadSceneAsync drops
  // a waiting name.
  mPendingAsync.reset();
  mPendingScene = std::string(name);
  // During a dispatch or step the request waits for EndFrame, since the caller may be a component
  // that the swap destroys. Otherwise EndFrame runs now and also carries out any queued
  // destruction.
  if (mDispatchDepth == 0 && !mInStep) EndFrame();
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
  mPendingScene.clear();
  mPendingAsync = std::make_shared<SceneLoad>(std::string(name));
  return mPendingAsync;
}

bool World::SceneExists(std::string_view name) const { return SceneLoad::Exists(name); }

void World::OnSceneLoaded(std::function<void(const std::string&)> listener) {
  mSceneListeners.push_back(std::move(listener));
}

double World::TimeSinceSceneLoad() const { return Time::TimeSinceStart() - mSceneLoadedAt; }

void World::DestroyRoots(Scene& scene) {
  // Makes a LoadScene called from an OnDisable only note its name, instead of running EndFrame in
  // the middle of this walk.
  ++mDispatchDepth;
  for (auto& root : scene.mRoots) Destroy(root.get());
  --mDispatchDepth;
  CarryOutDestruction();
  // Takes what is still here, such as roots made by an OnDestroy during Clear.
  while (!scene.mRoots.empty()) {
    std::unique_ptr<Object> leftover = std::move(scene.mRoots.back());
    scene.mRoots.pop_back();
    DestroyNow(std::move(leftover));
  }
}

void World::SwapScene(std::unique_ptr<Scene> scene) {
  // The old scene leaves first: its objects are disabled (OnDisable at unload) and destroyed. Whatever they make on
  // the way out lands in a stand-in scene and moves on into the new one.
  std::unique_ptr<Scene> old = std::move(mActive);
  mActive = std::make_unique<Scene>(scene->Name());
  DestroyRoots(*old);
  for (auto& made : mActive->mRoots) {
    made->SetSceneRecursive(scene.get());
    scene->mRoots.push_back(std::move(made));
  }
  mActive = std::move(scene);
  mSceneLoadedAt = Time::TimeSinceStart();
}

void World::SceneActivated() {
  CompactLists();
  // A copy, because a listener may add another one; that one is first called at the next scene.
  auto listeners = mSceneListeners;
  for (auto& listener : listeners) listener(mActive->Name());
}

void World::Clear() {
  DestroyRoots(*mActive);
  DestroyRoots(*mPersistent);
  mFirstFrameQueue.clear();
  // Forces the tidying even when no Unregister asked for it.
  mListsDirty = true;
  CompactLists();
}

Object* Scene::FindRoot(const std::string& name) const {
  for (auto& root : mRoots)
    if (root->Name() == name) return root.get();
  return nullptr;
}

}  // namespace engine
