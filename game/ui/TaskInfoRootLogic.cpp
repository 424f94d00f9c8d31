/*
 * Shows the current task on the open tracker and turns a tap on it into one of two actions. Draw
 * keeps the task it is given, and OnClickTaskInfo works from that kept task, while progress and
 * completion are read afresh from the player data. A tap on a complete task goes through
 * FinishTask and then reports tutorial events; a tap on an unfinished one can open the hand
 * workshop.
 */
#include "game/ui/TaskInfoRootLogic.h"

#include "engine/widget/Label.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/TaskInfoData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"

#include <algorithm>
#include <iterator>
#include <string>

void TaskInfoRootLogic::Describe(engine::Fields<TaskInfoRootLogic>& fields) {
  fields.Optional("TaskTitleLabel", &TaskInfoRootLogic::TaskTitleLabel);
  fields.Optional("TaskInfoLabel", &TaskInfoRootLogic::TaskInfoLabel);
  fields.Optional("RootWidget", &TaskInfoRootLogic::RootWidget);
  fields.Optional("CompleteFlag", &TaskInfoRootLogic::CompleteFlag);
  fields.Handler("OnClickTaskInfo", &TaskInfoRootLogic::OnClickTaskInfo);
}

void TaskInfoRootLogic::Reset(const std::shared_ptr<TaskInfoData>& data) {
  if (TaskInfoRootLogic* tracker = Instance()) tracker->Draw(data);
}

void TaskInfoRootLogic::Draw(const std::shared_ptr<TaskInfoData>& data) {
  // Kept before the checks, so a null task also switches the tap off: OnClickTaskInfo returns at
  // once while nothing is kept. The labels then keep their old text.
  mCurInfoData = data;
  if (!data || !GameManager::Instance()) return;
  PlayerDataManager& player = PlayerData();
  if (TaskTitleLabel) TaskTitleLabel->SetText(data->TaskInfo);
  if (TaskInfoLabel)
    TaskInfoLabel->SetText(std::to_string(player.CurTaskVal()) + "/" + std::to_string(data->TaskValue));
  if (CompleteFlag) CompleteFlag->SetActive(player.IsTaskComplete());
}

void TaskInfoRootLogic::OnClickTaskInfo() {
  if (!mCurInfoData || !GameManager::Instance()) return;
  // FinishTask may end with this tracker gone; self then tests false and the tap stops there.
  engine::Ref<TaskInfoRootLogic> self(this);
  if (PlayerData().IsTaskComplete()) {
    if (!PlayerData().FinishTask() || !self) return;
    UIManager::UpdateBackPackUI();  // the reward went into the back pack
    CheckTutorialEvent(TUTORIAL_STEP::CLICK_AXE_TASK_INFO);
    CheckTutorialEvent(TUTORIAL_STEP::CLICK_PICKAXE_TASK_INFO);
    CheckTutorialEvent(TUTORIAL_STEP::CLICK_NPC_TASK_INFO);
    return;
  }
  int id = mCurInfoData->ID;
  bool handMade = std::find(std::begin(kHandMadeTasks), std::end(kHandMadeTasks), id) != std::end(kHandMadeTasks);
  // Task 70005 opens the workshop at any time, 70001 only once the start tutorial is marked
  // finished, and 70002 never does.
  bool firstAfterTutorial = id == kFirstTask && GetGameManager()->IsTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL);
  if (!(handMade || firstAfterTutorial) || !UIManager::Exists()) return;
  UIManager::Instance()->ShowUI(UIInfo::PackWorkShopRoot, [](bool, const std::any&) {
    MainPlayerCtl* player = ObjManager::MainPlayer().Get();
    if (PackWorkShopRootLogic* workshop = PackWorkShopRootLogic::Instance())
      workshop->Reset(DataManager::GetBuildingDataById(GameDefine::BagPorduceBuildingId),
                      player ? player->PlayerFacePos.Get() : nullptr);
  });
}
