/*
 * Both buttons leave through the close handler; the rate button starts the store routine first.
 */
#include "game/ui/RateRootLogic.h"

#include "engine/time/Routine.h"
#include "game/services/StoreView.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

void RateRootLogic::Describe(engine::Fields<RateRootLogic>& fields) {
  fields.Handler("OnClickRateBtn", &RateRootLogic::OnClickRateBtn);
  fields.Handler("OnClickCloseBtn", &RateRootLogic::OnClickCloseBtn);
}

void RateRootLogic::OnClickRateBtn() {
  StartRoutine(StoreView::RateGame());
  OnClickCloseBtn();
}

void RateRootLogic::OnClickCloseBtn() {
  // Without a UI manager the click closes nothing.
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::RateRoot);
}
