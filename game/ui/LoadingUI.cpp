/*
 * Chooses the tip and the picture once, on creation, then copies the static progress of
 * LoadingSceneCtl into label and bar each frame. The tip's id and the last percent shown are
 * written back to that class.
 */
#include "game/ui/LoadingUI.h"

#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/TextureWidget.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/LoadingTipsData.h"
#include "game/world/LoadingSceneCtl.h"

#include <cmath>
#include <string>

void LoadingUI::Describe(engine::Fields<LoadingUI>& fields) {
  fields.Optional("PercentLabel", &LoadingUI::PercentLabel);
  fields.Optional("LoadingTipsLabel", &LoadingUI::LoadingTipsLabel);
  fields.Optional("LoadingSlider", &LoadingUI::LoadingSlider);
  fields.Optional("LoadingPic", &LoadingUI::LoadingPic);
}

void LoadingUI::OnCreate() {
  if (auto tip = DataManager::GetLoadingTips()) {
    if (LoadingTipsLabel) LoadingTipsLabel->SetText(tip->TIPS);
    LoadingSceneCtl::TipsId = tip->ID;
  }
  GameManager* game = GameManager::Instance();
  if (game && game->LoadingPic && LoadingPic) LoadingPic->SetTexture(game->LoadingPic);
}

void LoadingUI::OnFrame() {
  // Rounded down, so 0.999 still reads 99% and 100% waits until the progress reaches 1. The bar
  // takes the unrounded fraction and can move between whole percents.
  int percent = static_cast<int>(std::floor(LoadingSceneCtl::LoadingProgress * 100.0f));
  if (PercentLabel) PercentLabel->SetText("LOADING..." + std::to_string(percent) + "%");
  LoadingSceneCtl::LastChangePercent = percent;
  if (LoadingSlider) LoadingSlider->SetValue(LoadingSceneCtl::LoadingProgress);
}
