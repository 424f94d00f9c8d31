#include "game/ui/SystemTipRootLogic.h"

void SystemTipRootLogic::Describe(engine::Fields<SystemTipRootLogic>&) {}
void SystemTipRootLogic::ShowTips(const std::string&) {}
void SystemTipRootLogic::OnFrame() {}
void SystemTipRootLogic::CheckRelease() {}
