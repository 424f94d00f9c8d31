#include "game/ui/GetItemTipLogic.h"

void GetItemTipLogic::Describe(engine::Fields<GetItemTipLogic>&) {}
void GetItemTipLogic::GetItem(int, int, bool) {}
void GetItemTipLogic::OnFrame() {}
void GetItemTipLogic::CheckRelease() {}
