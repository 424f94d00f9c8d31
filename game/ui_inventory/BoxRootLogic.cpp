#include "game/ui_inventory/BoxRootLogic.h"

void BoxRootLogic::Refresh() {}

// PENDING: the loot-box window fills itself here; until it comes the box is not shown.
void BoxRootLogic::Reset(std::shared_ptr<ItemContainer> /*curBoxContainer*/, int /*npcId*/) {}
