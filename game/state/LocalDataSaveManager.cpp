#include "game/state/LocalDataSaveManager.h"

// PENDING: read and write "GameId" in the preferences store; while there is none the key is always missing.
int LocalDataSaveManager::GetGameId() { return 0; }
void LocalDataSaveManager::SetGameId(int /*id*/) {}
