/*
 * Switches the map's teleport markers on and off together, passing over empty references.
 */
#include "game/world/TeleportController.h"

void TeleportController::ShowEffect() {
  for (auto& effect : TeleportEffect)
    if (effect) effect->SetActive(true);
}

void TeleportController::HideEffect() {
  for (auto& effect : TeleportEffect)
    if (effect) effect->SetActive(false);
}
