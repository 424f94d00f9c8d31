#include "game/world/TimeLimitSceneManager.h"

#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui/MiniMapUILogic.h"
#include "game/ui_inventory/PlayerInfoRootLogic.h"
#include "game/world/TeleportController.h"

void TimeLimitSceneManager::Init(int mapId) {
  GameSceneManager::Init(mapId);
  // The day has just been advanced: an odd day-time is the day half of the map entered, which stays open longer.
  GameManager* game = GameManager::Instance();
  bool day = game && game->IsNight();
  RemainTime = day ? GameDefine::GameSceneMaxDayTime : GameDefine::GameSceneMaxNightTime;
  UpdateTimeCount = 0.0f;
  mIsShowLeaveTips = false;
}

void TimeLimitSceneManager::Update() {
  GameSceneManager::Update();
  UpdateTimeCount += engine::Time::DeltaTime();
  if (UpdateTimeCount <= kCountdownStep || RemainTime <= 0) return;
  UpdateTimeCount -= kCountdownStep;
  RemainTime -= 1;
  PlayerInfoRootLogic::UpdateTime(RemainTime);
  if (RemainTime <= GameDefine::SafeLeaveSceneTime && !mIsShowLeaveTips) {
    mIsShowLeaveTips = true;
    ShowLeaveTips();
  }
  // Reached once only: the countdown stands still at 0 from here on.
  if (RemainTime == 0) ExitGameScene();
}

void TimeLimitSceneManager::OnLoadingFinish() {
  GameSceneManager::OnLoadingFinish();
  MiniMapUILogic::ShowPicture(true);
  if (TeleportController* exits = TeleportController::Instance()) exits->HideEffect();
  // The status panel shows the whole stay from the first frame, not 00:00 until the first second has passed.
  PlayerInfoRootLogic::UpdateTime(RemainTime);
}

void TimeLimitSceneManager::ShowLeaveTips() {
  MessageBoxLogic::OpenOKBox(DataManager::GetTextById(kLeaveTipsText), kLeaveTipsTitle, nullptr);
  if (TeleportController* exits = TeleportController::Instance()) exits->ShowEffect();
}

void TimeLimitSceneManager::ExitGameScene() {
  MessageBoxLogic::OpenOkBox_One(DataManager::GetTextById(kForcedLeaveText), kEscapeTitle, [] {
    if (GameManager* game = GameManager::Instance()) game->DamageLeaveGameScene();
  });
}
