#include "game/ui/SystemTipLine.h"

void SystemTipLine::Describe(engine::Fields<SystemTipLine>&) {}
void SystemTipLine::Show(const std::string&) {}
