#include "game/world/SceneManager.h"

#include "game/core/tables/DataManager.h"

void SceneManager::Init(int mapId) { CurMapData = DataManager::GetMapDataById(mapId); }

float SceneManager::GetHitHeight(float /*x*/, float /*z*/) { return 0.0f; }
