/*
 * Hands out ids from one counter, loaded by Init and stored by Exit.
 */
#include "game/core/util/UUID.h"

#include "game/state/LocalDataSaveManager.h"

namespace {
int gId = 0;
}

int UUID::GenUUID() { return gId++; }
void UUID::Init() { gId = LocalDataSaveManager::GetGameId(); }
void UUID::Exit() { LocalDataSaveManager::SetGameId(gId); }
