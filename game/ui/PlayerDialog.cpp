#include "game/ui/PlayerDialog.h"

void PlayerDialog::Describe(engine::Fields<PlayerDialog>&) {}
void PlayerDialog::StaticShowWord(const std::string&) {}
void PlayerDialog::ShowWord(const std::string&) {}
