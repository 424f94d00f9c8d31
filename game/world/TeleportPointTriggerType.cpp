/*
 * Answers the main player's entry into the trigger with one of three message boxes, chosen by the
 * kind of map and the seconds left on it. The button handlers call back into this component, which
 * asks the game manager for the leave, so the scene changes only after the player has answered.
 */
#include "game/world/TeleportPointTriggerType.h"

#include "engine/object/Object.h"
#include "game/core/GameDefine.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/world/SceneManager.h"
#include "game/world/TimeLimitSceneManager.h"

void TeleportPointTriggerType::OnFirstFrame() { mGameManager = engine::Ref<GameManager>(GameManager::Instance()); }

GameManager* TeleportPointTriggerType::Game() {
  // The player may walk in before this exit's first frame has come round.
  if (!mGameManager) mGameManager = engine::Ref<GameManager>(GameManager::Instance());
  return mGameManager.Get();
}

void TeleportPointTriggerType::OnTriggerEnter(engine::Object& other) {
  if (other.Layer() != static_cast<int>(LAYER_DEFINE::MAINPLAYER)) return;
  GameManager* game = Game();
  if (!game || !game->CurSceneManager()) return;
  const SceneManager& map = *game->CurSceneManager();
  // A map without a data row counts as a home map, so it skips the time checks and gets the plain
  // question.
  bool home = !map.CurMapData || static_cast<MAP_TYPE>(map.CurMapData->MapType) == MAP_TYPE::HOME_MAP;
  // The box is answered later, when the exit may be gone, so the handlers test this reference
  // first.
  engine::Ref<TeleportPointTriggerType> self(this);
  if (!home) {
    // With the limit at 45 seconds, 46 left is refused, 45 down to 1 reaches the question, and 0
    // gets the forced leave.
    if (map.RemainTime > GameDefine::SafeLeaveSceneTime) {
      MessageBoxLogic::OpenOKBox(DataManager::GetTextById(TimeLimitSceneManager::kEarlyLeaveText), kLeaveTitle,
                                 nullptr);
      return;
    }
    if (map.RemainTime <= 0) {
      MessageBoxLogic::OpenOKBox(DataManager::GetTextById(TimeLimitSceneManager::kForcedLeaveText), kLeaveTitle,
                                 [self] {
                                   if (self) self->DamageLeaveScene();
                                 });
      return;
    }
  }
  MessageBoxLogic::OpenOKCancelBox(
      DataManager::GetTextById(TimeLimitSceneManager::kConfirmLeaveText), kLeaveTitle,
      [self] {
        if (self) self->NormalLeaveScene();
      },
      nullptr);
}

void TeleportPointTriggerType::NormalLeaveScene() {
  if (GameManager* game = Game()) game->NormalLeaveGameScene();
}

void TeleportPointTriggerType::DamageLeaveScene() {
  if (GameManager* game = Game()) game->DamageLeaveGameScene();
}
