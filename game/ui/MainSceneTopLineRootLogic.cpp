/*
 * Draws the player's money, level and experience on the title screen and opens the settings and
 * shop windows. Reset redraws everything, while UpdateMoney and UpdateShopTip can refresh their
 * own part alone. The three shop buttons open the same window and differ only in the page they ask
 * for, which is chosen in a callback after the window is shown.
 */
#include "game/ui/MainSceneTopLineRootLogic.h"

#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/ExpData.h"
#include "game/services/AdUtil.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/SettingRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/ShopRootLogic.h"

#include <string>

void MainSceneTopLineRootLogic::Describe(engine::Fields<MainSceneTopLineRootLogic>& fields) {
  fields.Optional("GoldLabel", &MainSceneTopLineRootLogic::GoldLabel);
  fields.Optional("DiamondLabel", &MainSceneTopLineRootLogic::DiamondLabel);
  fields.Optional("LevelLabel", &MainSceneTopLineRootLogic::LevelLabel);
  fields.Optional("ExpSlider", &MainSceneTopLineRootLogic::ExpSlider);
  fields.Optional("ShopTipObj", &MainSceneTopLineRootLogic::ShopTipObj);
  fields.Handler("OnClickSettingBtn", &MainSceneTopLineRootLogic::OnClickSettingBtn);
  fields.Handler("OnClickShopBtn", &MainSceneTopLineRootLogic::OnClickShopBtn);
  fields.Handler("OnClickGoldBtn", &MainSceneTopLineRootLogic::OnClickGoldBtn);
  fields.Handler("OnClickDiamondBtn", &MainSceneTopLineRootLogic::OnClickDiamondBtn);
}

void MainSceneTopLineRootLogic::Reset() {
  if (!GetGameManager()) return;
  UpdateMoney();
  PlayerDataManager& player = PlayerData();
  if (LevelLabel)
    LevelLabel->SetText(player.Level() == GameDefine::MaxLevel ? "Lv.Max" : "Lv." + std::to_string(player.Level()));
  if (ExpSlider) {
    const auto& level = player.CurLevelData();
    // The cast keeps the division from being done in whole numbers: 50 of 200 gives 0.25. With no
    // level row, or one whose Exp is not above zero, the bar is drawn full, which also avoids
    // dividing by zero.
    ExpSlider->SetValue(level && level->Exp > 0 ? static_cast<float>(player.Exp()) / level->Exp : 1.0f);
  }
  UpdateShopTip();
}

void MainSceneTopLineRootLogic::UpdateMoney() {
  if (!GetGameManager()) return;
  if (GoldLabel) GoldLabel->SetText(std::to_string(PlayerData().Gold()));
  if (DiamondLabel) DiamondLabel->SetText(std::to_string(PlayerData().Diamond()));
}

// Finds the open top line itself, so callers need no pointer to it. With no top line or no game
// manager it does nothing.
void MainSceneTopLineRootLogic::UpdateShopTip() {
  MainSceneTopLineRootLogic* line = Instance();
  if (line && line->ShopTipObj && GameManager::Instance())
    line->ShopTipObj->SetActive(GameManager::Instance()->IsOnSale());
}

// The ad call comes before the window and does not depend on the UI manager. The callback copies
// onOpen, since the caller's function may no longer exist when it runs.
void MainSceneTopLineRootLogic::OpenPage(const UIPathData& window, const std::function<void()>& onOpen) {
  AdUtil::ShowAdWhenSwitch(0.1f, "_switch_pages_times_", 5);
  if (!UIManager::Exists()) return;
  UIManager::Instance()->ShowUI(window, [onOpen](bool, const std::any&) {
    if (onOpen) onOpen();
  });
}

namespace {
// Looks up the shop window when called, from inside the opening callback, rather than when the
// button is tapped.
void ShopPage(SHOP_TYPE page) {
  if (ShopRootLogic* shop = ShopRootLogic::Instance()) shop->Reset(page);
}
}  // namespace

void MainSceneTopLineRootLogic::OnClickSettingBtn() {
  OpenPage(UIInfo::SettingRoot, [] {
    if (SettingRootLogic* settings = SettingRootLogic::Instance()) settings->Reset();
  });
}
void MainSceneTopLineRootLogic::OnClickShopBtn() {
  OpenPage(UIInfo::ShopRoot, [] { ShopPage(SHOP_TYPE::MAIL_BOX); });
}
void MainSceneTopLineRootLogic::OnClickGoldBtn() {
  OpenPage(UIInfo::ShopRoot, [] { ShopPage(SHOP_TYPE::GOLD); });
}
void MainSceneTopLineRootLogic::OnClickDiamondBtn() {
  OpenPage(UIInfo::ShopRoot, [] { ShopPage(SHOP_TYPE::DIAMOND); });
}
