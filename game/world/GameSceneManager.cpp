/*
 * Fills a play map when it loads, keeps its lists up to date while it runs, and prepares walking
 * and overlays once loading ends. Init makes the grids and the culling roots first, because the
 * placement steps go through ObjManager, whose callbacks land in OnLoadSceneItemFinished and
 * OnGetNPC and need both. An object then lives in two places, CurSceneItemObjList and the cell of
 * its block, while an NPC lives only in CurSceneNpcList. The recycling methods take entries out
 * again and must keep the two object records in step. OnLoadingFinish has to come after Init,
 * since the walking mesh is cut from what was placed.
 */
#include "game/world/GameSceneManager.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Random.h"
#include "game/characters/combat/DamageBoardManager.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/records/NPCInitData.h"
#include "game/core/records/PlayerInitData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/core/util/ResourcesManager.h"
#include "game/state/BlockItemObjData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/BloodRootLogic.h"
#include "game/ui/MiniMapUILogic.h"
#include "game/ui/PlayerDialog.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/BoxObj.h"
#include "game/world/MiniMapCtl.h"
#include "game/world/SceneFireObj.h"
#include "game/world/SceneItemObj.h"
#include "game/world/WeatherEffectManager.h"

#include <algorithm>

namespace {
constexpr const char* kDamageBoardName = "DamageBoadRoot";  // the scenes' own spelling
constexpr const char* kDamageBoardTemplate = "UIRoot/DamageBoardRoot";
constexpr float kDamageBoardScale = 0.02f;
constexpr const char* kNpcObjectName = "NPC";
constexpr float kNpcCapsuleHeight = 1.8f;  // metres
constexpr float kNpcCapsuleRadius = 0.4f;
constexpr int kCorpseRemarkFirst = 3801;  // five remarks after a corpse has been emptied
constexpr int kCorpseRemarkCount = 5;
constexpr int kSecondHomeMap = 600001;  // the other form of the home base

// Sizes both grids and drops whatever they held. The block grid is square with at least one cell,
// so a BlockNum of 0 still gives a 1 by 1 grid, in line with the clamp in BlockXOf and BlockYOf.
// Its cells start as null and are made by AddToBlock. The occupancy grid has one byte per tenth of
// a metre, and 0 means that nothing claims the cell.
void DrawGridsFor(const MapData& row, SceneManager& manager) {
  int blocks = std::max(row.BlockNum, 1);
  manager.mCurSceneBlockItemData.assign(blocks, std::vector<std::shared_ptr<BlockItemObjData>>(blocks));
  manager.mSceneItemPosData.assign(std::max(row.MapSizeX, 0), std::vector<uint8_t>(std::max(row.MapSizeY, 0), 0));
}

engine::Object* MakeRoot(const char* name, LAYER_DEFINE layer) {
  engine::Object* root = engine::World::Current().CreateObject(name);
  root->SetLayer(static_cast<int>(layer));
  return root;
}
}  // namespace

GameSceneManager::GameSceneManager() = default;

GameSceneManager::~GameSceneManager() = default;

void GameSceneManager::Init(int mapId) {
  SceneManager::Init(mapId);
  GameManager* game = GameManager::Instance();
  if (game) game->ChangeTime();
  // Leaving here means no grids, roots or player are made. The lookups and AddToBlock cope with
  // that by testing for an empty block grid.
  if (!CurMapData) {
    engine::Log::Error("map " + std::to_string(mapId) + " has no MapData row; nothing is placed");
    return;
  }

  // A board already in the world is reused at its own scale; only one made from the template is
  // scaled down.
  engine::Object* board = engine::World::Current().FindObject(kDamageBoardName);
  if (!board) {
    board = ResourcesManager::LoadAndInstantiate(kDamageBoardTemplate).instance.Get();
    if (board) board->SetLocalScale(engine::Vec3(kDamageBoardScale));
  }
  mDamageBoardRoot = board;
  if (board) {
    if (!mDamageBoardManger) mDamageBoardManger = board->AddComponent<DamageBoardManager>();
    board->SetLayerRecursively(0);
  }

  // Counts the present entry too: a stored 0 gives 1, which selects the first-entry branches
  // below.
  SceneEnterCount = LocalDataSaveManager::GetSceneEnterCount(mapId) + 1;
  LocalDataSaveManager::SetSceneEnterCount();
  // Has to precede all placing, which marks the occupancy grid and files objects into the block
  // grid.
  DrawGridsFor(*CurMapData, *this);

  CullDis20Root = MakeRoot("CullDis20Root", LAYER_DEFINE::CULL20);
  CullDis50Root = MakeRoot("CullDis50Root", LAYER_DEFINE::CULL50);
  CullDis100Root = MakeRoot("CullDis100Root", LAYER_DEFINE::CULL100);
  NoCullRoot = MakeRoot("NoCullRoot", LAYER_DEFINE::NOCULL);

  // Stays without a value on maps that are not a home, which switches off both the disappear rule
  // and the sharing of building progress.
  SavedItems otherHome;
  if (CurMapData->MapTypeE() == MAP_TYPE::HOME_MAP) {
    int other = mapId == GameDefine::NewUserFirstScene ? kSecondHomeMap : GameDefine::NewUserFirstScene;
    otherHome = LocalDataSaveManager::GetSceneItemData(other);
  }

  if (SceneEnterCount == 1) {
    PlaceFixedObjects(otherHome);
  } else {
    PlaceSavedObjects(mapId, otherHome);
    PlaceFlashObjects();
  }
  // The random resources come after the fixed, saved and flash objects, so that their draws see
  // the cells those have marked as taken.
  if (game && game->IsTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL)) PlaceRandomResources();
  if (SceneEnterCount == 1) {
    PlaceFixedNpcs();
  } else {
    PlaceSavedNpcs(mapId);
    PlaceFlashNpcs();
  }
  PlaceRandomNpcs();
  CreatePlayer();
  ApplyWeather();
  mReduceStateTimeCount = 0.0f;
}

namespace {
// With the mesh at most two steps above the ground, 0.02 m keeps the NPCs within 4 cm of it.
constexpr float kNavCellHeight = 0.02f;  // metres
}  // namespace

void GameSceneManager::BuildNavigation() {
  // The NPCs walk a mesh of the map's ground with its walls, buildings, trees and rocks cut out, made once the map's
  // objects stand where the loading put them. It is made once a map: what is raised or cleared later keeps the mesh
  // of the map as it was loaded.
  engine::Navigation* navigation = engine::Navigation::Current();
  if (!navigation) return;
  if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) physics->SyncTransforms();
  // Everything the player bumps into: the map's own props stand on the default layer, and the loaded trees, rocks,
  // buildings and boxes are moved to the culling layers. The characters' layers stay out, and so does the small stuff
  // on the ground, which has no collider.
  uint32_t layers = 1u << 0;
  for (LAYER_DEFINE layer : {LAYER_DEFINE::FLOOR, LAYER_DEFINE::WALL, LAYER_DEFINE::RESOURCE, LAYER_DEFINE::BUILDING,
                             LAYER_DEFINE::CULL20, LAYER_DEFINE::CULL50, LAYER_DEFINE::CULL100, LAYER_DEFINE::NOCULL})
    layers |= 1u << static_cast<int>(layer);
  engine::NavMeshSource source = engine::NavMeshSource::FromScene(engine::World::Current(), layers);
  // Fine height steps: the mesh lies up to two steps above the ground, and the NPCs stand on the mesh.
  source.settings.cellHeight = kNavCellHeight;
  navigation->Build(source);
}

// The start point and angle come from the map's row on every entry, whether or not the map has
// been saved before.
void GameSceneManager::CreatePlayer() {
  PlayerInitData start;
  start.Pos = CurMapData->PlayerPos();
  start.Angle = CurMapData->PlayerAngle();
  start.Hp = 100;
  ObjManager::Instance()->CreateMainPlayer(start);
  mMainPlayer = ObjManager::MainPlayer();
}

// Makes a new weather manager each time and picks the effect by weather type and time of day. An
// odd CurDayTime keeps the plain number, an even one adds the night offset: 3 is day, 4 is night.
// Without a GameManager the effect is number 0 with no offset.
void GameSceneManager::ApplyWeather() {
  GameManager* game = GameManager::Instance();
  mCurWeatherManager = std::make_shared<WeatherEffectManager>();
  mCurWeatherManager->Init();
  int weather = game ? static_cast<int>(game->CurSceneWeatherType()) : 0;
  if (game && game->CurDayTime % 2 != 1) weather += GameDefine::WEATHER_NIGHT_DIF;
  mCurWeatherManager->ResetWeather(weather);
}

void GameSceneManager::EnableWeather() {
  if (mCurWeatherManager)
    mCurWeatherManager->SetCurEffectEnabled(true);
  else
    ApplyWeather();
}

void GameSceneManager::DisableWeather() {
  if (mCurWeatherManager) mCurWeatherManager->SetCurEffectEnabled(false);
}

// ---------------------------------------------------------------- the factory's callbacks

// Held by a copy: the loader's record may go while the object is set up.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void GameSceneManager::OnLoadSceneItemFinished(engine::Object* obj, std::shared_ptr<SceneItemGameData> itemData) {
  if (!obj || !itemData || !itemData->ItemData()) return;
  const SceneItemData& row = *itemData->ItemData();
  // Resources other than trees go to the 20 root, trees and buildings to the 50 root. Any other
  // kind keeps the parent and layer it came with.
  if (row.SceneItemType() == OBJ_TYPE::RESOURCE && row.ResourceType() != RESOURCE_TYPE::TREE) {
    obj->SetParent(CullDis20Root.Get());
    obj->SetLayerRecursively(static_cast<int>(LAYER_DEFINE::CULL20));
  } else if (row.SceneItemType() == OBJ_TYPE::RESOURCE || row.SceneItemType() == OBJ_TYPE::BUILDING) {
    obj->SetParent(CullDis50Root.Get());
    obj->SetLayerRecursively(static_cast<int>(LAYER_DEFINE::CULL50));
  }
  // An object without the component stays in the world under its root, but no list or block knows
  // it, so no lookup returns it.
  auto* itemObj = obj->GetComponent<SceneItemObj>();
  if (!itemObj) {
    engine::Log::Error("SceneItemPrefab/" + row.PrefabName + " has no scene object component");
    return;
  }
  itemObj->Reset(itemData);
  CurSceneItemObjList.emplace_back(itemObj);
  // Relies on BlockX and BlockY having been filled in before the object was requested;
  // RemoveFromBlock later reads the same two numbers to find the cell.
  AddToBlock(itemObj, itemData->BlockX, itemData->BlockY);
}

// Builds a separate body that carries the collider and the controller, and hangs the model under
// it. Code that moves the NPC should therefore move the body, not the model.
void GameSceneManager::OnGetNPC(engine::Object* obj, const NPCInitData& data) {
  if (!obj) return;
  engine::Object* body = engine::World::Current().CreateObject(kNpcObjectName);
  body->SetPosition(data.Pos);
  body->SetLayer(static_cast<int>(LAYER_DEFINE::NPC));
  auto* rigidbody = body->AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity: the physics neither pushes the body nor lets it fall, so its
  // height comes only from the code that positions it.
  rigidbody->SetKinematic(true);
  rigidbody->SetUseGravity(false);
  auto* capsule = body->AddComponent<engine::CapsuleCollider>();
  capsule->SetHeight(kNpcCapsuleHeight);
  capsule->SetRadius(kNpcCapsuleRadius);
  // The body's origin is the given ground point, so the centre is raised by half the height, 0.9
  // m; at zero the capsule would be sunk halfway into the ground.
  capsule->SetCenter({0.0f, kNpcCapsuleHeight / 2.0f, 0.0f});
  obj->SetParent(body, false);
  // Clears the offset and turn the model arrived with, so that it stands exactly on the body and
  // faces with it.
  obj->SetLocalPosition(engine::Vec3(0.0f));
  obj->SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto* npc = body->AddComponent<NPCCtl>();
  npc->Reset(data);
  CurSceneNpcList.emplace_back(npc);
}

// ---------------------------------------------------------------- boxes, the campfire and removal

void GameSceneManager::CreateBox(int sceneItemId, const engine::Vec3& pos, const ItemList& itemList, int npcId) {
  // Built directly rather than through ObjManager, so the box is listed and in its block when this
  // returns. It does not mark the occupancy grid.
  auto record = std::make_shared<SceneItemGameData>();
  record->SetItemData(DataManager::GetSceneItemDataById(sceneItemId));
  record->Pos = pos;
  record->BlockX = BlockXOf(pos.x);
  record->BlockY = BlockYOf(pos.z);
  record->SetHP(kBoxHp);
  engine::Object* obj = engine::World::Current().CreateObject("Box");
  obj->SetPosition(pos);
  auto* box = obj->AddComponent<BoxObj>();
  box->Reset(record, itemList, npcId);
  obj->SetParent(CullDis20Root.Get());
  CurSceneItemObjList.emplace_back(box);
  AddToBlock(box, record->BlockX, record->BlockY);
}

void GameSceneManager::CreateFire(const engine::Vec3& pos) {
  // There is one campfire at a time. The old one is destroyed and the reference cleared before the
  // new one is requested, so CurSceneFireObj gives null until the callback has run.
  if (SceneFireObj* old = mCurSceneFireObj.Get()) engine::World::Current().Destroy(&old->GetObject());
  mCurSceneFireObj = nullptr;
  auto record = std::make_shared<SceneItemGameData>();
  record->SetItemData(DataManager::GetSceneItemDataById(GameDefine::FireSceneItemId));
  record->Pos = pos;
  record->BlockX = BlockXOf(pos.x);
  record->BlockY = BlockYOf(pos.z);
  ObjManager::Instance()->GetSceneItemObj(record,
                                          [this](engine::Object* obj, const std::shared_ptr<SceneItemGameData>& data) {
                                            auto* fire = obj ? obj->GetComponent<SceneFireObj>() : nullptr;
                                            if (!fire) return;
                                            fire->Reset(data);
                                            obj->SetParent(CullDis20Root.Get());
                                            // The fire is held by this reference alone. It enters
                                            // neither the object list nor a block, so the item
                                            // lookups do not return it.
                                            mCurSceneFireObj = fire;
                                            PlayerData().SetIsNearFire(true);
                                          });
}

SceneFireObj* GameSceneManager::CurSceneFireObj() const { return mCurSceneFireObj.Get(); }

// Removes every trace this manager keeps of the object, but does not destroy it.
void GameSceneManager::RescycleSceneItemObj(SceneItemObj* itemObj) {
  if (!itemObj) return;
  if (MainPlayerCtl* player = MainPlayer()) {
    // A match on either target clears both, so neither the selection nor the pre-selection still
    // points at an object that has left the map.
    if (player->CurSelectTarget() == itemObj || player->PreSelectTarget() == itemObj) {
      player->SelectTarget(nullptr);
      player->UpdatePreSelectTarget(nullptr);
    }
  }
  if (MiniMapCtl* minimap = MiniMapCtl::Instance()) minimap->RecycleMinimap(itemObj->ID);
  auto it = std::find(CurSceneItemObjList.begin(), CurSceneItemObjList.end(), itemObj);
  if (it != CurSceneItemObjList.end()) CurSceneItemObjList.erase(it);
  RemoveFromBlock(itemObj);
}

void GameSceneManager::RecycleSceneItemById(int id) {
  for (auto& ref : CurSceneItemObjList) {
    if (ref && ref->ID == id) {
      // The callee erases from the list being walked, which invalidates the loop's iterators; the
      // return right after it is essential.
      RescycleSceneItemObj(ref.Get());
      return;
    }
  }
}

void GameSceneManager::RecycleNpcById(int id) {
  for (auto& ref : CurSceneNpcList) {
    if (ref && ref->ID == id) {
      // Here too the list changes under the loop, so the search ends at the first matching id,
      // even when that entry is not an NPCCtl and stays listed.
      if (auto* npc = dynamic_cast<NPCCtl*>(ref.Get())) RecycleNpc(npc);
      return;
    }
  }
}

void GameSceneManager::RecycleNpc(NPCCtl* npc) {
  if (!npc) return;
  if (MiniMapCtl* minimap = MiniMapCtl::Instance()) minimap->RecycleMinimap(npc->ID);
  // The list holds the base type, hence the cast before comparing. The remark below is shown even
  // if the NPC was not in the list.
  auto it = std::find(CurSceneNpcList.begin(), CurSceneNpcList.end(), static_cast<CharacterRootCtl*>(npc));
  if (it != CurSceneNpcList.end()) CurSceneNpcList.erase(it);
  PlayerDialog::StaticShowWord(
      DataManager::GetTextById(kCorpseRemarkFirst + engine::Random::Range(0, kCorpseRemarkCount)));
}

// Indices outside the grid go to the nearest edge cell: with 4 blocks a side, 5 becomes 3 and -1
// becomes 0. One limit serves both axes because the grid is square.
void GameSceneManager::AddToBlock(SceneItemObj* itemObj, int blockX, int blockY) {
  if (mCurSceneBlockItemData.empty()) return;
  int last = static_cast<int>(mCurSceneBlockItemData.size()) - 1;
  auto& cell = mCurSceneBlockItemData[std::clamp(blockX, 0, last)][std::clamp(blockY, 0, last)];
  if (!cell) cell = std::make_shared<BlockItemObjData>();
  cell->AddItemObj(itemObj);
}

// Repeats the clamp of AddToBlock to reach the same cell, which works only while the record's
// block numbers are unchanged since the object was added. An emptied cell stays allocated.
void GameSceneManager::RemoveFromBlock(SceneItemObj* itemObj) {
  if (!itemObj->CurData() || mCurSceneBlockItemData.empty()) return;
  int last = static_cast<int>(mCurSceneBlockItemData.size()) - 1;
  auto& cell = mCurSceneBlockItemData[std::clamp(itemObj->CurData()->BlockX, 0, last)]
                                     [std::clamp(itemObj->CurData()->BlockY, 0, last)];
  if (cell) cell->RemoveItemObj(itemObj);
}

// ---------------------------------------------------------------- end of loading

void GameSceneManager::ShowOverlayForm(bool cold) {
  // A form that is already up is switched at once; otherwise the switch waits in the callback
  // until the form has been opened. The flag is captured by value because the callback may outlive
  // this call.
  if (BloodRootLogic::IsActive()) {
    cold ? BloodRootLogic::ShowCold() : BloodRootLogic::ShowPoison();
    return;
  }
  if (!UIManager::Exists()) return;
  UIManager::Instance()->ShowUI(UIInfo::BloodRoot, [cold](bool, const std::any&) {
    cold ? BloodRootLogic::ShowCold() : BloodRootLogic::ShowPoison();
  });
}

void GameSceneManager::OnLoadingFinish() {
  BuildNavigation();
  // The two states are independent. With both set, cold is asked for first and poison second.
  if (PlayerData().IsCold()) ShowOverlayForm(true);
  if (PlayerData().IsPoison()) ShowOverlayForm(false);
  if (MiniMapCtl* minimap = MiniMapCtl::Instance()) {
    // The minimap is reset before its view refreshes the texture, and without a minimap the view
    // is left alone.
    minimap->Reset();
    if (MiniMapUILogic* view = MiniMapUILogic::Instance()) view->UpdateTexture();
  }
}
