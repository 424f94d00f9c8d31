/*
 * Shows the opener's texts, stops game time while enabled and passes each button on to its stored
 * answer. Reset has to supply the answers before a click can do anything, and it replaces those of
 * an earlier call.
 */
#include "game/ui/RelifeRootLogic.h"

#include "engine/time/Time.h"
#include "engine/widget/Label.h"

#include <utility>

void RelifeRootLogic::Describe(engine::Fields<RelifeRootLogic>& fields) {
  fields.Optional("TitleLabel", &RelifeRootLogic::TitleLabel);
  fields.Optional("MessageLabel", &RelifeRootLogic::MessageLabel);
  fields.Handler("OnClickYesBtn", &RelifeRootLogic::OnClickYesBtn);
  fields.Handler("OnClickNoBtn", &RelifeRootLogic::OnClickNoBtn);
}

void RelifeRootLogic::Reset(const std::string& title, const std::string& text, DelegateDefine::NoParamDelegate clickYes,
                            DelegateDefine::NoParamDelegate clickNo) {
  if (TitleLabel) TitleLabel->SetText(title);
  if (MessageLabel) MessageLabel->SetText(text);
  OnClickYes = std::move(clickYes);
  OnClickNo = std::move(clickNo);
}

// The answers may close (and so destroy) this window: they run from a copy.
void RelifeRootLogic::OnClickYesBtn() {
  // With an empty answer the click does nothing and the window stays open.
  if (auto yes = OnClickYes) yes();
}

void RelifeRootLogic::OnClickNoBtn() {
  if (auto no = OnClickNo) no();
}

void RelifeRootLogic::OnEnable() {
  UIBase<RelifeRootLogic>::OnEnable();
  engine::Time::SetTimeScale(0.0f);
}

void RelifeRootLogic::OnDisable() {
  // Sets the scale to 1 whatever it was before the window opened.
  engine::Time::SetTimeScale(1.0f);
  UIBase<RelifeRootLogic>::OnDisable();
}
