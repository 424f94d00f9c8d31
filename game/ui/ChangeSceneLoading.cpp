/*
 * Takes the loading display over from the loading scene and runs it to its end. The first frame
 * picks up the percentage, tip and picture left in shared state, later frames move the number on,
 * and the last one closes the window and tells the game manager.
 */
#include "game/ui/ChangeSceneLoading.h"

#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/TextureWidget.h"
#include "game/core/tables/DataManager.h"
#include "game/services/Platform.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/LoadingSceneCtl.h"

#include <algorithm>
#include <string>

void ChangeSceneLoading::Describe(engine::Fields<ChangeSceneLoading>& fields) {
  fields.Optional("PercentLabel", &ChangeSceneLoading::PercentLabel);
  fields.Optional("TipLabel", &ChangeSceneLoading::TipLabel);
  fields.Optional("PicSlider", &ChangeSceneLoading::PicSlider);
  fields.Optional("LoadingPic", &ChangeSceneLoading::LoadingPic);
}

void ChangeSceneLoading::OnFirstFrame() {
  mCurPercent = LoadingSceneCtl::LastChangePercent;
  // The same tip stays on screen across the change of scene.
  if (TipLabel) TipLabel->SetText(DataManager::GetLoadingTipById(LoadingSceneCtl::TipsId));
  if (PicSlider) PicSlider->SetValue(mCurPercent / 100.0f);
  GameManager* game = GameManager::Instance();
  if (game && game->LoadingPic) {
    if (LoadingPic) LoadingPic->SetTexture(game->LoadingPic);
    // The picture is handed over once; the manager's reference is dropped even if no widget took
    // it.
    game->LoadingPic.reset();
  }
}

void ChangeSceneLoading::OnFrame() {
  if (mFinished) return;
  // Tested before the step, so 100 is drawn for a frame before closing: from 90 the frames show
  // 93, 96, 99 and 100, and the next one closes.
  if (mCurPercent >= 100) {
    mFinished = true;  // the loading end is reported once, even if closing is late
    if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::ChangeSceneLoadingRoot);
    if (GameManager* game = GameManager::Instance()) game->OnLoadingFinish();
    return;
  }
  mCurPercent = std::clamp(mCurPercent + kStepPercent, 0, 100);
  if (Platform::mLanuchEndTime > 0.0f) {
    // The step is cut back while the hold lasts: 88 becomes 91, then 90. A carried-over value of
    // 100 finishes above, without waiting.
    if (engine::Time::RealTimeSinceStartup() < Platform::mLanuchEndTime)
      mCurPercent = std::min(kLaunchHold, mCurPercent);
    else
      Platform::mLanuchEndTime = -1.0f;  // the hold applies only until the launch time is first seen passed
  }
  ShowPercent();
}

void ChangeSceneLoading::ShowPercent() {
  if (PercentLabel) PercentLabel->SetText("LOADING..." + std::to_string(mCurPercent) + "%");
  if (PicSlider) PicSlider->SetValue(mCurPercent / 100.0f);
}
