#include "game/characters/combat/ObjManager.h"

#include "engine/render/Material.h"
#include "game/characters/player/MainPlayerCtl.h"

engine::Ref<MainPlayerCtl> ObjManager::MainPlayer() { return Instance()->mMainPlayer; }

void ObjManager::SetMainPlayer(MainPlayerCtl* player) { Instance()->mMainPlayer = player; }

void ObjManager::CreateMainPlayer(const PlayerInitData& /*initData*/) {}

void ObjManager::LoadPlayerVisual(MainPlayerCtl* /*player*/, const std::string& /*partBagId*/,
                                  const std::string& /*partHeadId*/, const std::string& /*partBodyId*/,
                                  const std::string& /*partLegId*/) {}

void ObjManager::OnLoadPlayerPartFinished(const ResourcesManager::Loaded& /*objBundle*/,
                                          const std::vector<std::any>& /*param*/) {}

void ObjManager::SetMatColor(const std::shared_ptr<engine::Material>& /*partMat*/, bool /*isNight*/) {}

void ObjManager::GetSceneItemObj(const std::shared_ptr<SceneItemGameData>& /*data*/,
                                 const OnGetSceneItemObjDele& /*onLoadFinished*/) {}

void ObjManager::GetWeaponObj(const std::shared_ptr<EquipBaseGameData>& /*data*/,
                              const OnGetWeaponObjDele& /*onLoadFinished*/) {}

void ObjManager::GetNPC(const std::shared_ptr<NPCInitData>& /*data*/, const OnGetNPCDele& /*onLoadFinished*/) {}
