#pragma once
// The scene manager of the play maps (home and resource maps). Init builds the map: the entry count, the block and
// occupancy grids, the scene objects and NPCs from the table on the first entry of a run or from the save later,
// the random resources and NPCs of the map's blocks, the player and the weather. Each frame it pre-selects what the
// player could act on and runs the survival drain; it answers the object and NPC lookups, makes loot boxes and the
// campfire, and takes used-up objects and dead NPCs out of its lists.
//
// Sources by concern: GameSceneManager.cpp (Init, boxes, fire, removal, end of loading), ...Placement.cpp (where
// objects and NPCs stand), ...Survival.cpp (the frame: pre-selection and drain), ...Lookup.cpp (the lookups).

#include "game/world/SceneManager.h"

#include <optional>
#include <string>

class SceneFireObj;
class SceneItemData;
class SceneItemGameData;
class NPCInitData;

class GameSceneManager : public SceneManager {
 public:
  using SavedItems = std::optional<std::vector<std::shared_ptr<SceneItemGameData>>>;

  static constexpr int kRandomResourceTries = 20;       // failed draws an entry with a spacing rule survives
  static constexpr int kRandomResourceTriesFree = 40;   // ... and one without
  static constexpr int kRandomNpcTries = 10;            // failed draws of an NPC entry
  static constexpr float kNpcPreSelectDistance = 3.0f;  // metres: an NPC this close is picked before any object
  static constexpr float kPreSelectInterval = 0.5f;     // seconds between pre-selections
  static constexpr int kBoxHp = 200;                    // hit points of a fresh loot box

  GameSceneManager();
  ~GameSceneManager() override;

  /// Builds the map (see the top of this header).
  void Init(int mapId) override;
  void CreateBox(int sceneItemId, const engine::Vec3& pos, const ItemList& itemList, int npcId) override;
  void CreateFire(const engine::Vec3& pos) override;
  void RescycleSceneItemObj(SceneItemObj* itemObj) override;
  void RecycleSceneItemById(int id) override;
  void RecycleNpcById(int id) override;
  void RecycleNpc(NPCCtl* npc) override;
  engine::Ref<Obj> GetNearestItemObj(const engine::Vec3& pos) override;
  engine::Ref<Obj> GetNearestItemObjByType(const engine::Vec3& pos, int type, int functionType) override;
  engine::Ref<Obj> GetTargetItemObjByType(int type, int functionType) override;
  /// Pre-selection, then the survival drain.
  void Update() override;
  NpcList GetNpcInSector(const engine::Object& source, float angle, float dis) override;
  NpcList GetNpcInRange(const engine::Vec3& center, float dis) override;
  /// The cold and poison overlays, then the minimap.
  void OnLoadingFinish() override;
  /// The NPCs' walking mesh from the map's ground and scenery.
  void BuildNavigation();

  /// The object factory's callback for every placed scene object: parent and layer by kind, reset, listed.
  void OnLoadSceneItemFinished(engine::Object* obj, std::shared_ptr<SceneItemGameData> itemData);
  /// The object factory's callback for every placed NPC: a body with its capsule, the model, the controller.
  void OnGetNPC(engine::Object* obj, const NPCInitData& data);
  /// Marks the occupancy grid round cell (x, y) with data's spacing rule.
  void SetResourcePos(int x, int y, const SceneItemData& data);
  /// The player switched high effects on: the weather shows again.
  void EnableWeather();
  /// ... and off.
  void DisableWeather();
  /// Hunger, thirst, the health they cost and the cold, on their timers.
  void UpdatePlayerValue();

  /// The block of a world position, clamped into the grid so that a point on or past the map's edge still has one.
  int BlockXOf(float x) const;
  int BlockYOf(float z) const;
  /// The occupancy cell of a world position (unclamped).
  int CellXOf(float x) const;
  int CellYOf(float z) const;
  /// The campfire, or null.
  SceneFireObj* CurSceneFireObj() const;

  const float MIN_CHECK_DIS = 64.0f;  // m²: a scene object within 8 m can be pre-selected
  float mCheckTimeInterval = 0.0f;
  float mReduceStateTimeCount = 0.0f;
  int mHungryStateReduceVal = 0;
  int mThistyStateReduceVal = 0;
  float mReduceHPTimeCount = 0.0f;
  float mReduceHPValuePercent = 0.05f;  // not used
  bool mIsNeedReduceHp = false;         // not used
  int mReduceHPVal = 0;
  float mColdValTimeCount = 0.0f;

 protected:
  engine::Ref<SceneFireObj> mCurSceneFireObj;

 private:
  // ---- placement ----
  /// Places the objects of a table list (ids, points, yaws) that the other home's state lets stand.
  void PlaceObjectList(const std::vector<int>& ids, const std::vector<engine::Vec3>& positions,
                       const std::optional<std::vector<int>>& angles, const SavedItems& otherHome, bool needSave);
  void PlaceFixedObjects(const SavedItems& otherHome);
  void PlaceSavedObjects(int mapId, const SavedItems& otherHome);
  void PlaceFlashObjects();
  void PlaceRandomResources();
  void PlaceFixedNpcs();
  void PlaceSavedNpcs(int mapId);
  void PlaceFlashNpcs();
  void PlaceRandomNpcs();
  void CreatePlayer();
  void ApplyWeather();
  /// False when the object is a cleared obstacle of the other home map.
  static bool PassesDisappearRule(const SceneItemData& data, const SavedItems& otherHome);
  /// A building takes the other home map's construction progress when that is further.
  static void ShareBuildingProgress(SceneItemGameData& record, const SavedItems& otherHome);
  void PlaceItem(std::shared_ptr<SceneItemGameData> record);
  void AddToBlock(SceneItemObj* itemObj, int blockX, int blockY);
  void RemoveFromBlock(SceneItemObj* itemObj);
  std::vector<std::pair<int, int>> CandidateBlocks(const engine::Vec3& pos) const;
  void ShowOverlayForm(bool cold);
};
