#pragma once
// The scene manager of the current map. The game manager makes one for each map it enters, runs its Init at once,
// its Update every frame and OnLoadingFinish when the loading overlay is done, and drops it at the next change.
// PENDING: the scene manager itself (its per-map operations, object lists and ground rays) comes with the world;
// here are only the map, the lists, the moments the game manager calls and the calls the player state makes.

#include "engine/math/Math.h"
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

  /// Lights a fire at a point.
  // PENDING: fires come with the play maps' manager; the base manager lights none.
  virtual void CreateFire(const engine::Vec3& /*pos*/) {}
  /// The scene object of a kind (0 buildings) and scene item id, or null.
  // PENDING: the lookup comes with the play maps' manager.
  virtual engine::Ref<SceneItemObj> GetTargetItemObjByType(int /*type*/, int /*id*/) { return nullptr; }

  std::shared_ptr<MapData> CurMapData;
  std::vector<engine::Ref<SceneItemObj>> CurSceneItemObjList;
  std::vector<engine::Ref<CharacterRootCtl>> CurSceneNpcList;
  int SceneEnterCount = 0;
};
