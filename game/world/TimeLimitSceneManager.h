#pragma once
// The scene manager of the maps the player may stay on only for a while.
// PENDING: the stay countdown, its warnings and the forced leave; until then such a map plays like any other.

#include "game/world/GameSceneManager.h"

class TimeLimitSceneManager : public GameSceneManager {};
