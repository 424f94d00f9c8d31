#include "game/ui/IconMessageBoxLogic.h"

void IconMessageBoxLogic::Describe(engine::Fields<IconMessageBoxLogic>&) {}
void IconMessageBoxLogic::ShowBox(const std::string&, const std::string&, const std::string&, bool,
                                  DelegateDefine::NoParamDelegate, DelegateDefine::NoParamDelegate, int, bool, bool) {}
void IconMessageBoxLogic::OnClickYesBtn() {}
void IconMessageBoxLogic::OnClickNoBtn() {}
void IconMessageBoxLogic::CloseUI() {}
