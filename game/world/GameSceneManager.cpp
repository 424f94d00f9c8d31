#include "game/world/GameSceneManager.h"

#include "game/core/GameManager.h"

void GameSceneManager::Init(int mapId) {
  SceneManager::Init(mapId);
  if (GameManager* game = GameManager::Instance()) game->ChangeTime();
}
