#pragma once
// The scene manager of the resource maps, which stay open for a limited time.
// PENDING: the time limit, its countdown and the teleports.

#include "game/world/GameSceneManager.h"

class SimpleResourceSceneManager : public GameSceneManager {};
