#include "game/ui/MessageBoxLogic.h"

void MessageBoxLogic::Describe(engine::Fields<MessageBoxLogic>&) {}
void MessageBoxLogic::OpenOKCancelBox(const std::string&, const std::string&, OnYesClick, OnCancelClick,
                                      const std::string&, const std::string&) {}
void MessageBoxLogic::OpenOKBox(const std::string&, const std::string&, OnYesClick) {}
void MessageBoxLogic::OpenOkBox_One(const std::string&, const std::string&, OnYesClick) {}
void MessageBoxLogic::OpenWaitBox(const std::string&, const std::string&, float, float, OnWaitTimeOut) {}
void MessageBoxLogic::OpenCancelWaitBox(const std::string&, const std::string&, float, OnCancelClick, OnWaitTimeOut) {}
void MessageBoxLogic::OpenOKCancelWaitBox(const std::string&, const std::string&, float, OnYesClick, OnCancelClick,
                                          OnWaitTimeOut, const std::string&, const std::string&) {}
void MessageBoxLogic::CloseBox() {}
void MessageBoxLogic::MessageBoxOkOnClick() {}
void MessageBoxLogic::MessageBoxCancelOnClick() {}
void MessageBoxLogic::OnEnable() {}
void MessageBoxLogic::OnDisable() {}
void MessageBoxLogic::OnFrame() {}
