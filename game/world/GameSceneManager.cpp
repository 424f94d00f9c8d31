#include "game/world/GameSceneManager.h"

#include "game/core/GameManager.h"
#include "game/world/SceneItemObj.h"

GameSceneManager::GameSceneManager() = default;

GameSceneManager::~GameSceneManager() = default;

void GameSceneManager::Init(int mapId) {
  SceneManager::Init(mapId);
  if (GameManager* game = GameManager::Instance()) game->ChangeTime();
}

void GameSceneManager::CreateBox(int, const engine::Vec3&, const ItemList&, int) {}
void GameSceneManager::CreateFire(const engine::Vec3&) {}
void GameSceneManager::RescycleSceneItemObj(SceneItemObj*) {}
void GameSceneManager::RecycleSceneItemById(int) {}
void GameSceneManager::RecycleNpcById(int) {}
void GameSceneManager::RecycleNpc(NPCCtl*) {}
engine::Ref<Obj> GameSceneManager::GetNearestItemObj(const engine::Vec3&) { return nullptr; }
engine::Ref<Obj> GameSceneManager::GetNearestItemObjByType(const engine::Vec3&, int, int) { return nullptr; }
engine::Ref<Obj> GameSceneManager::GetTargetItemObjByType(int, int) { return nullptr; }
void GameSceneManager::Update() {}
SceneManager::NpcList GameSceneManager::GetNpcInSector(const engine::Object&, float, float) { return {}; }
SceneManager::NpcList GameSceneManager::GetNpcInRange(const engine::Vec3&, float) { return {}; }
void GameSceneManager::OnLoadingFinish() {}
void GameSceneManager::OnLoadSceneItemFinished(engine::Object*, std::shared_ptr<SceneItemGameData>) {}
void GameSceneManager::OnGetNPC(engine::Object*, const NPCInitData&) {}
void GameSceneManager::SetResourcePos(int, int, const SceneItemData&) {}
void GameSceneManager::EnableWeather() {}
void GameSceneManager::DisableWeather() {}
void GameSceneManager::UpdatePlayerValue() {}
int GameSceneManager::BlockXOf(float) const { return 0; }
int GameSceneManager::BlockYOf(float) const { return 0; }
int GameSceneManager::CellXOf(float) const { return 0; }
int GameSceneManager::CellYOf(float) const { return 0; }
SceneFireObj* GameSceneManager::CurSceneFireObj() const { return nullptr; }
