/*
 * Copies the player's diamonds and gold into two labels on request; nothing here runs per frame,
 * so a change of money shows only after another call to UpdateMoneyLabel.
 */
#include "game/ui/GameTopInfoRootLogic.h"

#include "engine/widget/Label.h"
#include "game/state/PlayerDataManager.h"

#include <string>

void GameTopInfoRootLogic::Describe(engine::Fields<GameTopInfoRootLogic>& fields) {
  fields.Optional("DiamondLabel", &GameTopInfoRootLogic::DiamondLabel);
  fields.Optional("GoldLabel", &GameTopInfoRootLogic::GoldLabel);
}

void GameTopInfoRootLogic::UpdateMoneyLabel() {
  if (!GetGameManager()) return;
  if (DiamondLabel) DiamondLabel->SetText(std::to_string(PlayerData().Diamond()));
  if (GoldLabel) GoldLabel->SetText(std::to_string(PlayerData().Gold()));
}
