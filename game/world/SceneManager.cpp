/*
 * Gives the base behaviour behind every map's manager: most virtual methods do nothing or return
 * an empty result, so that callers need not know which kind of manager is running. Real work is
 * done by OnLoadingFinish, which opens the title menu's pop-ups, and by the helpers for ground
 * height, NPC distance and the player. Init has to run before OnLoadingFinish, which reads the map
 * row it stores.
 */
#include "game/world/SceneManager.h"

#include "engine/object/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/characters/combat/DamageBoardManager.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/services/Platform.h"
#include "game/state/BlockItemObjData.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/DailyRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/ShopRootLogic.h"
#include "game/world/WeatherEffectManager.h"

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() = default;

void SceneManager::Init(int mapId) { CurMapData = DataManager::GetMapDataById(mapId); }

// From here to GetNpcInRange the bodies are empty on purpose: this manager places nothing, so
// there is nothing to recycle, find or update.
void SceneManager::CreateBox(int, const engine::Vec3&, const ItemList&, int) {}

void SceneManager::CreateFire(const engine::Vec3&) {}

void SceneManager::RescycleSceneItemObj(SceneItemObj*) {}

void SceneManager::RecycleSceneItemById(int) {}

void SceneManager::RecycleNpcById(int) {}

void SceneManager::RecycleNpc(NPCCtl*) {}

engine::Ref<Obj> SceneManager::GetNearestItemObj(const engine::Vec3&) { return nullptr; }

engine::Ref<Obj> SceneManager::GetNearestItemObjByType(const engine::Vec3&, int, int) { return nullptr; }

engine::Ref<Obj> SceneManager::GetTargetItemObjByType(int, int) { return nullptr; }

void SceneManager::Update() {}

void SceneManager::LeaveScene() {}

SceneManager::NpcList SceneManager::GetNpcInSector(const engine::Object&, float, float) { return {}; }

SceneManager::NpcList SceneManager::GetNpcInRange(const engine::Vec3&, float) { return {}; }

// Does nothing without a map row or on a map of another type. The sale window is requested before
// the daily bonus, and both can be requested in the same call.
void SceneManager::OnLoadingFinish() {
  if (!CurMapData || CurMapData->MapTypeE() != MAP_TYPE::MAIN_SCENE) return;
  Platform::showFullScreenSmall();
  GameManager* game = GameManager::Instance();
  if (!UIManager::Exists()) return;
  UIManager* ui = UIManager::Instance();
  if (game && game->IsOnSale()) {
    // The window's logic is looked up inside the callback, once the window has been reported as
    // shown, and is tested again there.
    ui->ShowUI(UIInfo::ShopRoot, [](bool shown, const std::any&) {
      if (ShopRootLogic* shop = ShopRootLogic::Instance(); shown && shop) shop->Reset(SHOP_TYPE::SALES);
    });
  }
  if (Platform::canShowDailyBonus()) {
    ui->ShowUI(UIInfo::DailyRoot, [](bool shown, const std::any&) {
      if (DailyRootLogic* daily = DailyRootLogic::Instance(); shown && daily) daily->Reset();
    });
  }
}

// The ray starts at a height of 100 and is 200 long, so it finds surfaces down to -100. Clearing
// hitInfo first means a miss leaves no values from an earlier call.
bool SceneManager::GetSceneHitInfo(float posX, float posZ, engine::RaycastHit& hitInfo, int targetLayer) {
  hitInfo = engine::RaycastHit{};
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  if (!physics) return false;
  // The cast turns a mask of -1 into 32 set bits, which is every layer.
  return physics->Raycast({posX, kRayStartHeight, posZ}, {0.0f, -1.0f, 0.0f}, kRayLength,
                          static_cast<uint32_t>(targetLayer), hitInfo);
}

float SceneManager::GetHitHeight(const engine::Vec3& pos) { return GetHitHeight(pos.x, pos.z); }

// A result of 0 can mean ground at height 0 or no ground at all; GetSceneHitInfo tells the two
// apart.
float SceneManager::GetHitHeight(float posX, float posZ) {
  engine::RaycastHit hit;
  // Turns the layer's number into a mask bit, as number 9 would become 512.
  int floor = 1 << static_cast<int>(LAYER_DEFINE::FLOOR);
  return GetSceneHitInfo(posX, posZ, hit, floor) ? hit.point.y : 0.0f;
}

bool SceneManager::IsNpcInRange(const engine::Vec3& center, float dis) const {
  for (const auto& npc : CurSceneNpcList) {
    // The list also holds dead NPCs and references whose object is gone.
    if (!npc || npc->IsDie) continue;
    engine::Vec3 d = npc->Position() - center;
    // Height counts too, and the limit itself is outside: an offset of (3, 0, 4) gives 25, which
    // is not below 5 * 5.
    if (glm::dot(d, d) < dis * dis) return true;
  }
  return false;
}

MainPlayerCtl* SceneManager::MainPlayer() {
  // An empty reference is filled again from ObjManager on each call, so the result can still be
  // null while no player exists.
  if (!mMainPlayer) mMainPlayer = ObjManager::MainPlayer();
  return mMainPlayer.Get();
}

engine::Object* SceneManager::DamageBoardRoot() const { return mDamageBoardRoot.Get(); }

void SceneManager::SetDamageBoardRoot(engine::Object* root) { mDamageBoardRoot = root; }

DamageBoardManager* SceneManager::DamageBoardManger() const { return mDamageBoardManger.Get(); }

// Needs an existing game manager, since it returns a reference and has no way to report its
// absence.
PlayerDataManager& SceneManager::PlayerData() { return GameManager::Instance()->PlayerData(); }
