#pragma once
// The scene manager of the resource maps, which stay open for a limited time.

#include "game/world/TimeLimitSceneManager.h"

class SimpleResourceSceneManager : public TimeLimitSceneManager {};
