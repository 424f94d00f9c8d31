/*
 * Finds the main player's object, then measures its distance on frames more than a second apart
 * and asks the game manager to leave once it is near.
 */
#include "game/world/TeleportPoint.h"

#include "engine/math/Math.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"

void TeleportPoint::OnFrame() {
  if (!mMainPlayerTrans) {
    if (MainPlayerCtl* player = ObjManager::MainPlayer().Get())
      mMainPlayerTrans = engine::Ref<engine::Object>(&player->GetObject());
    return;
  }
  float now = static_cast<float>(engine::Time::TimeSinceStart());
  if (now - lastCheckTime <= kCheckInterval) return;
  lastCheckTime = now;
  engine::Vec3 offset = mMainPlayerTrans->Position() - GetObject().Position();
  // Squared metres against squared metres: 1.5 m gives 2.25 and leaves, exactly 2 m gives 4 and
  // stays.
  if (glm::dot(offset, offset) >= kReachSqr) return;
  if (GameManager* game = GameManager::Instance()) game->NormalLeaveGameScene();
}
