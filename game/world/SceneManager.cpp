#include "game/world/SceneManager.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/GameEnums.h"
#include "game/core/tables/DataManager.h"

void SceneManager::Init(int mapId) { CurMapData = DataManager::GetMapDataById(mapId); }

float SceneManager::GetHitHeight(float x, float z) {
  constexpr float kRayStartHeight = 100.0f;  // metres: above anything a map holds
  constexpr float kRayLength = 200.0f;       // metres: down past the lowest ground
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  if (!physics) return 0.0f;
  engine::RaycastHit hit;
  uint32_t floor = 1u << static_cast<int>(LAYER_DEFINE::FLOOR);
  if (!physics->Raycast({x, kRayStartHeight, z}, {0.0f, -1.0f, 0.0f}, kRayLength, floor, hit)) return 0.0f;
  return hit.point.y;
}
