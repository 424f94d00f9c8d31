#include "game/ui/GetItemline.h"

void GetItemline::Describe(engine::Fields<GetItemline>&) {}
void GetItemline::Show(const std::string&, int) {}
