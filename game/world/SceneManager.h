#pragma once
// The scene manager of the current map. The game manager makes one for each map it enters, runs its Init at once,
// its Update every frame and OnLoadingFinish when the loading overlay is done, and drops it at the next change.
// PENDING: the scene manager itself (its per-map operations, object lists and ground rays) comes with the world;
// here are only the map, the lists, the moments the game manager calls and the calls the player state makes.

#include "engine/math/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

class MapData;
class SceneItemObj;
class CharacterRootCtl;

class SceneManager {
 public:
  virtual ~SceneManager() = default;

  /// Takes the map's row (null when it has none).
  virtual void Init(int mapId);
  /// Once a frame while the map is played.
  virtual void Update() {}
  /// The next change of map has started.
  virtual void LeaveScene() {}
  /// The loading overlay reached 100 %.
  // PENDING: the title menu's sale, daily-bonus and advert pop-ups.
  virtual void OnLoadingFinish() {}

  /// The ground's height under (x, z) by a ray from 100 m straight down onto the floor layer; 0 when nothing is hit.
  static float GetHitHeight(float x, float z);

  /// Takes a used-up scene object out of the map's lists (the object hides itself).
  // PENDING(world): the play maps' lists, block grid, target and minimap.
  virtual void RescycleSceneItemObj(SceneItemObj* /*itemObj*/) {}

  /// Lights a fire at a point.
  // PENDING: fires come with the play maps' manager; the base manager lights none.
  virtual void CreateFire(const engine::Vec3& /*pos*/) {}
  /// The scene object of a kind (0 buildings) and scene item id, or null.
  // PENDING: the lookup comes with the play maps' manager.
  virtual engine::Ref<SceneItemObj> GetTargetItemObjByType(int /*type*/, int /*id*/) { return nullptr; }

  /// The object under which floating texts and in-scene icons hang.
  // PENDING(world): the root is found or made when the map is built.
  const engine::Ref<engine::Object>& DamageBoardRoot() const { return mDamageBoardRoot; }
  void SetDamageBoardRoot(engine::Object* root) { mDamageBoardRoot = root; }

  std::shared_ptr<MapData> CurMapData;
  std::vector<engine::Ref<SceneItemObj>> CurSceneItemObjList;
  std::vector<engine::Ref<CharacterRootCtl>> CurSceneNpcList;
  int SceneEnterCount = 0;

 protected:
  engine::Ref<engine::Object> mDamageBoardRoot;
};
