#pragma once
// The object factory: turns data records into scene objects (the player character once per map, the player's worn
// parts, NPC models, scene objects and weapon models) and keeps the current map's player, through which the rest of
// the game reaches the player. Results come back through callbacks, because NPC and part models may arrive from
// the asset loading queue a frame or more later. Nothing made here is pooled or listed: the requester owns it.

#include "engine/object/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/util/ResourcesManager.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Object;
}  // namespace engine

class EquipBaseGameData;
class MainPlayerCtl;
class NPCInitData;
class PlayerInitData;
class SceneItemGameData;

class ObjManager : public Singleton<ObjManager> {
 public:
  /// Gets a new scene object and the record it was made for.
  using OnGetSceneItemObjDele =
      std::function<void(engine::Object* obj, const std::shared_ptr<SceneItemGameData>& data)>;
  /// Gets a new weapon model and the weapon's record.
  using OnGetWeaponObjDele = std::function<void(engine::Object* obj, const std::shared_ptr<EquipBaseGameData>& data)>;
  /// Gets a new NPC model and its start record.
  using OnGetNPCDele = std::function<void(engine::Object* obj, const std::shared_ptr<NPCInitData>& data)>;

  /// The current map's player controller; null off the play maps and once its scene is gone.
  static engine::Ref<MainPlayerCtl> MainPlayer();
  /// Called by the player controller when it is created, so each map's player replaces the last one.
  static void SetMainPlayer(MainPlayerCtl* player);

  /// Creates and places the map's player from "PlayerRoot/PlayerRoot" and dresses it; nothing while a player lives.
  void CreateMainPlayer(const PlayerInitData& initData);
  /// Brings the player's four visible parts to these model names, loading only what changed; an empty bag or head
  /// name takes that part off at once.
  void LoadPlayerVisual(MainPlayerCtl* player, const std::string& partBagId, const std::string& partHeadId,
                        const std::string& partBodyId, const std::string& partLegId);
  /// One part model has arrived; param holds its LoadModelMeshData and a Ref to the player.
  void OnLoadPlayerPartFinished(const ResourcesManager::Loaded& objBundle, const std::vector<std::any>& param);
  /// Tints a player part or weapon material; callers pass the negation of the game manager's IsNight, so daylight
  /// gets the darker first column.
  static void SetMatColor(const std::shared_ptr<engine::Material>& partMat, bool isNight);

  /// Makes "SceneItemPrefab/" + the row's PrefabName and hands it over at once; nothing without a record or template.
  void GetSceneItemObj(const std::shared_ptr<SceneItemGameData>& data, const OnGetSceneItemObjDele& onLoadFinished);
  /// Makes "WeaponPrefab/" + the weapon's PrefabName and hands it over at once; nothing without a record or template.
  void GetWeaponObj(const std::shared_ptr<EquipBaseGameData>& data, const OnGetWeaponObjDele& onLoadFinished);
  /// Asks the asset queue for the NPC's model; its direct children go on the NPC layer before it is handed over.
  void GetNPC(const std::shared_ptr<NPCInitData>& data, const OnGetNPCDele& onLoadFinished);
  /// Nothing is kept by id; always null.
  engine::Object* FindObjInScene(int64_t /*id*/) { return nullptr; }

  /// Part loads of the current batch that have arrived, and that it waits for.
  int PlayerMeshLoadNum() const { return mPlayerMeshLoadNum; }
  int PlayerMeshLoadTargetNum() const { return mPlayerMeshLoadTargetNum; }

 private:
  engine::Ref<MainPlayerCtl> mMainPlayer;
  int mPlayerMeshLoadNum = 0;
  int mPlayerMeshLoadTargetNum = 0;
};
