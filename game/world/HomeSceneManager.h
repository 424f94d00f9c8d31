#pragma once
// The scene manager of the two home maps.
// PENDING: the begin-game window on the first entry and the home overlays at the end of loading.

#include "game/world/GameSceneManager.h"

class HomeSceneManager : public GameSceneManager {};
