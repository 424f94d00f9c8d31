#include "game/ui_inventory/BoxRootLogic.h"

void BoxRootLogic::Refresh() {}

// PENDING(boxes): the window's own Reset; until it lands the box only keeps nothing.
void BoxRootLogic::Reset(std::shared_ptr<ItemContainer> /*curBoxContainer*/, int /*npcId*/) {}
