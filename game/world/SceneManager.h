#pragma once
// The state of the map being played. The game manager makes one for each map it enters, runs its Init at once,
// its Update every frame and OnLoadingFinish when the loading overlay is done, calls LeaveScene when the next change
// starts, and drops it. This base is the title menu's manager; the play maps and the world map derive their own.
// Everything else reaches the map's row, objects, NPCs and player through it.

#include "engine/math/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Object;
struct RaycastHit;
}  // namespace engine
class MapData;
class Obj;
class SceneItemObj;
class CharacterRootCtl;
class NPCCtl;
class MainPlayerCtl;
class BlockItemObjData;
class ItemDataGameData;
class WeatherEffectManager;
class DamageBoardManager;
class PlayerDataManager;

class SceneManager : public std::enable_shared_from_this<SceneManager> {
 public:
  using ItemList = std::vector<std::shared_ptr<ItemDataGameData>>;
  using NpcList = std::vector<engine::Ref<CharacterRootCtl>>;

  static constexpr float kRayStartHeight = 100.0f;  // metres: above anything a map holds
  static constexpr float kRayLength = 200.0f;       // metres: down past the lowest ground
  static constexpr int kAllLayers = -1;             // a layer mask with every layer

  SceneManager();
  virtual ~SceneManager();

  /// Takes the map's row (null when it has none).
  virtual void Init(int mapId);
  /// Places a loot box holding itemList, remembering the NPC it came from.
  virtual void CreateBox(int sceneItemId, const engine::Vec3& pos, const ItemList& itemList, int npcId);
  /// Lights the map's one campfire at pos.
  virtual void CreateFire(const engine::Vec3& pos);
  /// Takes a used-up scene object out of the map's lists.
  virtual void RescycleSceneItemObj(SceneItemObj* itemObj);
  /// The same for the first object with that object id.
  virtual void RecycleSceneItemById(int id);
  /// Takes the first NPC with that object id out of the map's lists.
  virtual void RecycleNpcById(int id);
  /// Takes a dead NPC out of the map's lists; its body stays where it fell.
  virtual void RecycleNpc(NPCCtl* npc);
  /// The NPC or scene object the player would act on at pos, or null.
  virtual engine::Ref<Obj> GetNearestItemObj(const engine::Vec3& pos);
  /// The nearest scene object of an item type and function type around pos, at any distance, or null.
  virtual engine::Ref<Obj> GetNearestItemObjByType(const engine::Vec3& pos, int type, int functionType);
  /// The first scene object of an item type and function type on the whole map, or null.
  virtual engine::Ref<Obj> GetTargetItemObjByType(int type, int functionType);
  /// Once a frame while the map is played.
  virtual void Update();
  /// The next change of map has started.
  virtual void LeaveScene();
  /// The live NPCs in the view sector in front of source (angle in degrees, dis in metres).
  virtual NpcList GetNpcInSector(const engine::Object& source, float angle, float dis);
  /// The live NPCs closer than dis metres to center.
  virtual NpcList GetNpcInRange(const engine::Vec3& center, float dis);
  /// The loading overlay reached 100 %: on the title menu, the sale and daily-bonus pop-ups.
  virtual void OnLoadingFinish();

  /// A ray from (posX, 100, posZ) straight down over 200 m against targetLayer (-1 every layer); hitInfo is
  /// cleared first and filled on a hit.
  static bool GetSceneHitInfo(float posX, float posZ, engine::RaycastHit& hitInfo, int targetLayer);
  /// The ground's height under pos by a ray onto the floor layer; 0 when nothing is hit.
  static float GetHitHeight(const engine::Vec3& pos);
  static float GetHitHeight(float posX, float posZ);
  /// Any live NPC closer than dis metres to center.
  bool IsNpcInRange(const engine::Vec3& center, float dis) const;

  /// The player character, taken again from the object factory when the kept one is gone.
  MainPlayerCtl* MainPlayer();
  /// The object under which floating texts and in-scene icons hang.
  engine::Object* DamageBoardRoot() const;
  void SetDamageBoardRoot(engine::Object* root);
  DamageBoardManager* DamageBoardManger() const;
  /// The game manager's player model.
  PlayerDataManager& PlayerData();
  int GetSceneEnterCount() const { return SceneEnterCount; }
  void SetSceneEnterCount(int count) { SceneEnterCount = count; }

  int RemainTime = 0;  // seconds left on a time-limited map
  std::vector<engine::Ref<SceneItemObj>> CurSceneItemObjList;
  /// The block grid, [BlockX][BlockY]; a cell stays null until an object lands in it.
  std::vector<std::vector<std::shared_ptr<BlockItemObjData>>> mCurSceneBlockItemData;
  NpcList CurSceneNpcList;  // alive or dead, in the order they were made
  std::shared_ptr<WeatherEffectManager> mCurWeatherManager;
  std::shared_ptr<WeatherEffectManager> CurWeatherManager;  // not used
  std::shared_ptr<MapData> CurMapData;
  /// The occupancy grid, [cx][cy] cells of 0.1 m: bits of the position types that may no longer stand there.
  std::vector<std::vector<uint8_t>> mSceneItemPosData;
  engine::Ref<engine::Object> CullDis20Root, CullDis50Root, CullDis100Root, NoCullRoot;
  int SceneEnterCount = 0;  // entries into this map in this run, this one included

 protected:
  engine::Ref<MainPlayerCtl> mMainPlayer;
  engine::Ref<engine::Object> mDamageBoardRoot;
  engine::Ref<DamageBoardManager> mDamageBoardManger;
};
