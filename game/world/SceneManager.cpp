#include "game/world/SceneManager.h"

float SceneManager::GetHitHeight(float /*x*/, float /*z*/) { return 0.0f; }
