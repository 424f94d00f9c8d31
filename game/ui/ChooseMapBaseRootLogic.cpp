/*
 * Draws the player's figures on the world map from the game state and keeps three follow markers
 * aimed at their targets. Reset fills in the figures when the map opens; after that OnFrame renews
 * only the energy part, so a change of currency, day or sale needs its own update call. The first
 * frame sets up the markers, and FlashFollowObj aims the home and bonus ones again later. The
 * static methods look up the open window themselves and do nothing without one.
 */
#include "game/ui/ChooseMapBaseRootLogic.h"

#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/util/TimeTools.h"
#include "game/services/AdUtil.h"
#include "game/services/Platform.h"
#include "game/state/ChooseMapGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerLocationData.h"
#include "game/ui/FollowTargetUIPic.h"
#include "game/ui/SettingRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/ShopRootLogic.h"
#include "game/world/ChooseMapSceneManager.h"
#include "game/world/MapItemObj.h"
#include "game/world/PlayerChooseMapObj.h"

#include <cmath>
#include <string>

namespace {
constexpr float kTick = 1.0f;          // seconds between energy redraws
constexpr int kShopOpenedEvent = 912;  // analytics: the shop opened from the world map

// Switches a marker only when its state differs, so repeated calls do not activate it again. A
// null marker is ignored.
void Show(FollowTargetUIPic* marker, bool on) {
  if (marker && marker->GetObject().ActiveSelf() != on) marker->GetObject().SetActive(on);
}

void OpenShop(SHOP_TYPE page) {
  if (!UIManager::Exists()) return;
  // The page is set in the callback, once the manager reports on the window, because the shop's
  // instance may not exist before that. The page is captured by value, since the callback may
  // outlive this call.
  UIManager::Instance()->ShowUI(UIInfo::ShopRoot, [page](bool, const std::any&) {
    if (ShopRootLogic* shop = ShopRootLogic::Instance()) shop->Reset(page);
  });
}
}  // namespace

void ChooseMapBaseRootLogic::Describe(engine::Fields<ChooseMapBaseRootLogic>& fields) {
  fields.Optional("EnergyValLabel", &ChooseMapBaseRootLogic::EnergyValLabel);
  fields.Optional("EnergyTimeLabel", &ChooseMapBaseRootLogic::EnergyTimeLabel);
  fields.Optional("EnergyBgPic", &ChooseMapBaseRootLogic::EnergyBgPic);
  fields.Optional("EnergyLinePic", &ChooseMapBaseRootLogic::EnergyLinePic);
  fields.Optional("DiamondValLabel", &ChooseMapBaseRootLogic::DiamondValLabel);
  fields.Optional("GoldValLabel", &ChooseMapBaseRootLogic::GoldValLabel);
  fields.Optional("DateLabel", &ChooseMapBaseRootLogic::DateLabel);
  fields.Optional("PlayerPic", &ChooseMapBaseRootLogic::PlayerPic);
  fields.Optional("HomePic", &ChooseMapBaseRootLogic::HomePic);
  fields.Optional("TipsPic", &ChooseMapBaseRootLogic::TipsPic);
  fields.Optional("ShopTipRoot", &ChooseMapBaseRootLogic::ShopTipRoot);
  fields.Handler("OnClickDiamondBtn", &ChooseMapBaseRootLogic::OnClickDiamondBtn);
  fields.Handler("OnClickGoldBtn", &ChooseMapBaseRootLogic::OnClickGoldBtn);
  fields.Handler("OnClickShopBtn", &ChooseMapBaseRootLogic::OnClickShopBtn);
  fields.Handler("OnClickEnergyBtn", &ChooseMapBaseRootLogic::OnClickEnergyBtn);
  fields.Handler("OnClickSettingBtn", &ChooseMapBaseRootLogic::OnClickSettingBtn);
}

void ChooseMapBaseRootLogic::Reset() {
  if (!GetGameManager()) return;
  ResetDate();
  UpdateDiamond();
  // Runs before the redraw so that the label and bar show whatever it changes; the other way round
  // they would lag until the next tick.
  PlayerData().UpdateEnergy();
  RedrawEnergy();
  UpdateShopTip();
}

void ChooseMapBaseRootLogic::ResetDate() {
  GameManager* game = GetGameManager();
  // Two steps of CurDayTime make one day, counted from 1: 0 and 1 show day 1, 5 shows day 3.
  if (DateLabel && game) DateLabel->SetText("DAY[0acab6]" + std::to_string(game->CurDayTime / 2 + 1) + "[-]");
}

void ChooseMapBaseRootLogic::UpdateDiamond() {
  if (!GetGameManager()) return;
  if (DiamondValLabel) DiamondValLabel->SetText(std::to_string(PlayerData().Diamond()));
  if (GoldValLabel) GoldValLabel->SetText(std::to_string(PlayerData().Gold()));
}

void ChooseMapBaseRootLogic::UpdateEnergy() {
  if (ChooseMapBaseRootLogic* overlay = Instance()) overlay->RedrawEnergy();
}

void ChooseMapBaseRootLogic::RedrawEnergy() {
  if (!GetGameManager()) return;
  PlayerDataManager& player = PlayerData();
  if (EnergyValLabel) EnergyValLabel->SetText(std::to_string(player.Energy()) + "/100");
  // From the maximum upwards the countdown is blank, as there is no remaining time to show.
  if (EnergyTimeLabel)
    EnergyTimeLabel->SetText(player.Energy() >= PlayerDataManager::kMaxEnergy
                                 ? std::string()
                                 : TimeTools::GetMinSecStr(player.GetEnergyRemainTime()));
  if (EnergyLinePic && EnergyBgPic) {
    // The bar takes the energy's share of the background's width, rounded down: a quarter of the
    // maximum on a background 150 wide gives 37.
    int width =
        static_cast<int>(std::floor(static_cast<float>(EnergyBgPic->Width()) * static_cast<float>(player.Energy()) /
                                    static_cast<float>(PlayerDataManager::kMaxEnergy)));
    // The clamp keeps a negative energy from setting a negative width, and an empty bar is
    // switched off instead of being drawn at width zero.
    EnergyLinePic->SetWidth(std::max(width, 0));
    EnergyLinePic->GetObject().SetActive(width > 0);
  }
}

void ChooseMapBaseRootLogic::UpdateShopTip() {
  ChooseMapBaseRootLogic* overlay = Instance();
  // Follows the sale state both ways, so the same call also takes the marker down when a sale is
  // over.
  if (overlay && overlay->ShopTipRoot && GameManager::Instance())
    overlay->ShopTipRoot->SetActive(GameManager::Instance()->IsOnSale());
}

void ChooseMapBaseRootLogic::OnFirstFrame() {
  // Hidden first, because FlashFollowObj below switches this marker on for a bonus place but never
  // off.
  Show(TipsPic.Get(), false);
  ChooseMapSceneManager* manager = ChooseMapSceneManager::Current();
  if (!manager) return;
  ShowFollowPlayerPic(manager->PlayerChooseMapObj.Get());
  FlashFollowObj();
}

void ChooseMapBaseRootLogic::OnFrame() {
  timeCount += engine::Time::DeltaTime();
  if (timeCount > kTick) {
    // Taking off one tick, not resetting to zero, keeps the remainder, so redraws average one a
    // second. After a frame of 3.5 seconds, the surplus is worked off by redraws on the following
    // frames.
    timeCount -= kTick;
    RedrawEnergy();
  }
}

void ChooseMapBaseRootLogic::ShowFollowPlayerPic(PlayerChooseMapObj* playerObj) {
  if (!playerObj || !PlayerPic) return;
  // The link goes both ways: the token's object gets the marker, and the marker gets the token to
  // follow.
  playerObj->PlayerFollowPic = PlayerPic;
  PlayerPic->ShowMoveTarget(playerObj->PlayerObj.Get());
}

void ChooseMapBaseRootLogic::ShowFollowHomePic(engine::Object* homeTarget) {
  if (HomePic) HomePic->ShowMoveTarget(homeTarget);
}

// Switches the marker on as well as aiming it, so the next call undoes HideTipTarget.
void ChooseMapBaseRootLogic::ShowTipsPic(engine::Object* tipsTarget) {
  if (!TipsPic) return;
  Show(TipsPic.Get(), true);
  TipsPic->ShowMoveTarget(tipsTarget);
}

void ChooseMapBaseRootLogic::HideTipTarget() {
  if (ChooseMapBaseRootLogic* overlay = Instance()) Show(overlay->TipsPic.Get(), false);
}

void ChooseMapBaseRootLogic::ShowHomeTarget() {
  if (ChooseMapBaseRootLogic* overlay = Instance()) Show(overlay->HomePic.Get(), true);
}

void ChooseMapBaseRootLogic::HideHomeTarget() {
  if (ChooseMapBaseRootLogic* overlay = Instance()) Show(overlay->HomePic.Get(), false);
}

// Walks the map's current places to find targets for the two markers. There is a single bonus
// marker, so with several bonus places the last one in the list gets it.
void ChooseMapBaseRootLogic::FlashFollowObj() {
  ChooseMapSceneManager* manager = ChooseMapSceneManager::Current();
  GameManager* game = GetGameManager();
  if (!manager || !game) return;
  PlayerLocationData& location = PlayerData().LocationData();
  for (auto& item : manager->mCurMapItemList) {
    if (!item || !item->mCurData || !item->mCurData->ChooseMapData) continue;
    const ChooseMapData& row = *item->mCurData->ChooseMapData;
    if (row.ID == GameDefine::HomeSceneId) ShowFollowHomePic(&item->GetObject());
    // During a trip no place counts as rested at, whatever the current id says, so a bonus place
    // is then marked even if it has that id.
    bool restingHere = !location.IsMoving() && location.CurChooseMapId() == row.ID;
    if (row.MapTypeE() == CHOOSE_MAP_TYPE::BONUS && !restingHere) ShowTipsPic(&item->GetObject());
  }
  // Comes after the loop, so that aiming the home marker there cannot leave it showing while the
  // player rests at home. ShowHomeTarget brings it back.
  if (!location.IsMoving() && location.CurChooseMapId() == GameDefine::HomeSceneId) Show(HomePic.Get(), false);
}

void ChooseMapBaseRootLogic::OnClickDiamondBtn() {
  // The gold, shop and settings buttons make this same call with the same key and numbers; the
  // energy button makes none.
  AdUtil::ShowAdWhenSwitch(0.1f, "_switch_pages_times_", 5);
  OpenShop(SHOP_TYPE::DIAMOND);
}

void ChooseMapBaseRootLogic::OnClickGoldBtn() {
  AdUtil::ShowAdWhenSwitch(0.1f, "_switch_pages_times_", 5);
  OpenShop(SHOP_TYPE::GOLD);
}

void ChooseMapBaseRootLogic::OnClickShopBtn() {
  AdUtil::ShowAdWhenSwitch(0.1f, "_switch_pages_times_", 5);
  // Logged before the shop is asked for, so the tap is counted even when there is no UI manager to
  // open it.
  Platform::logEventMap(kShopOpenedEvent);
  OpenShop(SHOP_TYPE::MAIL_BOX);
}

void ChooseMapBaseRootLogic::OnClickEnergyBtn() {
  // Nothing is redrawn here; a changed energy value appears with the next tick at the latest.
  if (GetGameManager()) PlayerData().BuyEnergy();
}

void ChooseMapBaseRootLogic::OnClickSettingBtn() {
  AdUtil::ShowAdWhenSwitch(0.1f, "_switch_pages_times_", 5);
  if (!UIManager::Exists()) return;
  UIManager::Instance()->ShowUI(UIInfo::SettingRoot, [](bool, const std::any&) {
    if (SettingRootLogic* settings = SettingRootLogic::Instance()) settings->Reset();
  });
}
