#include "game/world/TeleportController.h"

#include "engine/object/Object.h"

void TeleportController::ShowEffect() {
  for (auto& effect : TeleportEffect)
    if (effect) effect->SetActive(true);
}

void TeleportController::HideEffect() {
  for (auto& effect : TeleportEffect)
    if (effect) effect->SetActive(false);
}
