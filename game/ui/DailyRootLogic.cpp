/*
 * Shows the seven-day reward week and passes a claim on to the player model. Reset reads the
 * platform's day values and redraws the circle, the claimed marks and the footer; ClickDailyBtn
 * compares the tapped slot with the day that Reset stored, so Reset has to run first. After a
 * claim Reset runs again to show the new state.
 */
#include "game/ui/DailyRootLogic.h"

#include "engine/object/Object.h"
#include "engine/widget/Label.h"
#include "game/core/tables/DataManager.h"
#include "game/services/Platform.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/MainSceneMenuRootLogic.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

namespace {
// Null entries are skipped but keep their place, so list position and day stay matched. An index
// outside the list, such as -1, hides every entry.
void ShowOnly(const std::vector<engine::Ref<engine::Object>>& list, int shown) {
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (list[i]) list[i]->SetActive(i == shown);
}
}  // namespace

void DailyRootLogic::Describe(engine::Fields<DailyRootLogic>& fields) {
  fields.Optional("FinishRootList", &DailyRootLogic::FinishRootList);
  fields.Optional("SelectCircleList", &DailyRootLogic::SelectCircleList);
  fields.Optional("DailyBottomLabel", &DailyRootLogic::DailyBottomLabel);
  fields.Handler("OnClickDay1", &DailyRootLogic::OnClickDay1);
  fields.Handler("OnClickDay2", &DailyRootLogic::OnClickDay2);
  fields.Handler("OnClickDay3", &DailyRootLogic::OnClickDay3);
  fields.Handler("OnClickDay4", &DailyRootLogic::OnClickDay4);
  fields.Handler("OnClickDay5", &DailyRootLogic::OnClickDay5);
  fields.Handler("OnClickDay6", &DailyRootLogic::OnClickDay6);
  fields.Handler("OnClickDay7", &DailyRootLogic::OnClickDay7);
  fields.Handler("OnClickCloseBtn", &DailyRootLogic::OnClickCloseBtn);
}

void DailyRootLogic::Reset() {
  curDay = Platform::getDailyBonusDay();
  alreadyGetDay = Platform::getBonusAlreadyGet() % kDays;  // keeps the sign: -1 before the first claim
  // Without a time source the circle rests on the first slot, no slot is marked, and
  // IsConnectServer makes ClickDailyBtn answer with a tip.
  if (curDay == kNoTimeSource) {
    IsConnectServer = false;
    ShowOnly(SelectCircleList, 0);
    ShowOnly(FinishRootList, -1);
    if (DailyBottomLabel) DailyBottomLabel->SetText(DataManager::GetTextById(kNoClockFooterText));
  } else {
    IsConnectServer = true;
    // After today's claim the platform gives no day index, so the circle goes to the slot claimed
    // last.
    if (curDay == kClaimedToday) curDay = alreadyGetDay;
    ShowOnly(SelectCircleList, curDay);
    // A day index below the last claimed one means that the week has started over. With slot 6
    // claimed and today 0, all marks are cleared; with slot 2 claimed and today 3, slots 0 to 2
    // are marked.
    bool newWeek = curDay < alreadyGetDay;
    for (int i = 0; i < static_cast<int>(FinishRootList.size()); ++i)
      if (FinishRootList[i]) FinishRootList[i]->SetActive(!newWeek && i <= alreadyGetDay);
    if (DailyBottomLabel) DailyBottomLabel->SetText(DataManager::GetTextById(kFooterText));
  }
  Platform::showFeatureView();
}

void DailyRootLogic::ClickDailyBtn(int day) {
  if (!IsConnectServer) {
    SystemTipRootLogic::ShowTips(DataManager::GetTextById(kNoClockTipText));
    return;
  }
  if (day != curDay) return;
  PlayerData().GetDailyReward();
  Reset();
}

// The menu's daily tip is refreshed before the window closes, so it reflects a claim made here.
void DailyRootLogic::OnClickCloseBtn() {
  Platform::hideFeatureView();
  if (MainSceneMenuRootLogic::IsActive()) MainSceneMenuRootLogic::Instance()->UpdateDailyTip();
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::DailyRoot);
}
