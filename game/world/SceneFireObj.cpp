/*
 * Adds up frame time and, at each check, compares the player's distance with the warm radius and
 * stores the result in the player's data.
 */
#include "game/world/SceneFireObj.h"

#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/state/PlayerDataManager.h"

void SceneFireObj::Reset(std::shared_ptr<SceneItemGameData> data) {
  BuildingItemObj::Reset(std::move(data));
  mMainPlayer = ObjManager::MainPlayer();
}

void SceneFireObj::OnFrame() {
  checkTime += engine::Time::DeltaTime();
  if (checkTime <= kCheckInterval) return;
  // Subtracting keeps the remainder: a check at 1.02 s starts the next count at 0.02.
  checkTime -= kCheckInterval;
  if (!mMainPlayer || !GameManager::Exists()) return;
  engine::Vec3 offset = Position() - mMainPlayer->Position();
  // Compares squares, 9 for a radius of 3, which avoids a square root.
  bool near = glm::dot(offset, offset) < kWarmRadius * kWarmRadius;
  if (near) mMainPlayer->BreakCold();
  GameManager::Instance()->PlayerData().SetIsNearFire(near);
}
