#include "game/ui_inventory/StoreHouseRootLogic.h"

void StoreHouseRootLogic::Reset(int index) { mCurIndex = index; }
void StoreHouseRootLogic::Refresh() {}
