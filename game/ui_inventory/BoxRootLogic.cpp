#include "game/ui_inventory/BoxRootLogic.h"

void BoxRootLogic::Refresh() {}
