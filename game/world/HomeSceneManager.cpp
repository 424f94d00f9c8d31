#include "game/world/HomeSceneManager.h"

void HomeSceneManager::Init(int mapId) { GameSceneManager::Init(mapId); }

void HomeSceneManager::OnLoadingFinish() { GameSceneManager::OnLoadingFinish(); }
