/*
 * Switches the shop between its pages, keeps the goods countdown running and pays out for watched
 * videos. A tab press goes through Tab to Reset, which picks the page, fills the cells on a goods
 * page and ends there in UpdateTime; OnFrame calls UpdateTime again about once a second. When the
 * countdown runs out, UpdateTime has new offers drawn and calls Reset, so the two call each other.
 * OnEnable and OnDisable form a pair around mPausedMap and mFoundTimeScale, which carry what
 * opening changed on the map until closing puts it back.
 */
#include "game/ui_inventory/ShopRootLogic.h"

#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/Toggle.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/core/util/TimeTools.h"
#include "game/services/AdvertScript.h"
#include "game/services/Platform.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/GameTopInfoRootLogic.h"
#include "game/ui/MiniMapUILogic.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/ShopItemLogic.h"
#include "game/world/SceneManager.h"

#include <optional>

namespace {
constexpr const char* kRefreshFormat = "Refresh Time : ";

// Empty when there is no game, no scene manager or no map row. Callers compare the optional
// directly, and an empty one equals no map type.
std::optional<MAP_TYPE> CurrentMapType() {
  GameManager* game = GameManager::Instance();
  const auto& manager = game ? game->CurSceneManager() : nullptr;
  if (!manager || !manager->CurMapData) return std::nullopt;
  return manager->CurMapData->MapTypeE();
}

bool MiniMapShows() { return MiniMapUILogic::IsActive(); }

}  // namespace

void ShopRootLogic::Describe(engine::Fields<ShopRootLogic>& fields) {
  fields.Optional("TogBtnList", &ShopRootLogic::TogBtnList);
  fields.Optional("GoldRoot", &ShopRootLogic::GoldRoot);
  fields.Optional("DiamondRoot", &ShopRootLogic::DiamondRoot);
  fields.Optional("NormalRoot", &ShopRootLogic::NormalRoot);
  fields.Optional("SaleRoot", &ShopRootLogic::SaleRoot);
  fields.Optional("BoosterTipRoot", &ShopRootLogic::BoosterTipRoot);
  fields.Optional("ItemList", &ShopRootLogic::ItemList);
  fields.Optional("NormalTimeLabel", &ShopRootLogic::NormalTimeLabel);
  fields.Optional("ShopBottomLabel", &ShopRootLogic::ShopBottomLabel);
  fields.Handler("OnClickGoldBtn", &ShopRootLogic::OnClickGoldBtn);
  fields.Handler("OnClickDiamondBtn", &ShopRootLogic::OnClickDiamondBtn);
  fields.Handler("OnClickMailBoxBtn", &ShopRootLogic::OnClickMailBoxBtn);
  fields.Handler("OnClickBosterBtn", &ShopRootLogic::OnClickBosterBtn);
  fields.Handler("OnClickSaleBtn", &ShopRootLogic::OnClickSaleBtn);
  fields.Handler("OnClickDiamondBuyBtn", &ShopRootLogic::OnClickDiamondBuyBtn);
  fields.Handler("WatchVideoDiamond", &ShopRootLogic::WatchVideoDiamond);
  fields.Handler("OnClickGoldBuyBtn", &ShopRootLogic::OnClickGoldBuyBtn);
  fields.Handler("WatchVideoGold", &ShopRootLogic::WatchVideoGold);
  fields.Handler("OnQVClickAd", &ShopRootLogic::OnQVClickAd);
  fields.Handler("OnQVClickGem", &ShopRootLogic::OnQVClickGem);
  fields.Handler("OnClickCloseBtn", &ShopRootLogic::OnClickCloseBtn);
}

void ShopRootLogic::ShowPage(const engine::Ref<engine::Object>& page) {
  // Roots are compared by the object they point to, so only the passed page stays on; a root that
  // is not set is skipped.
  for (const auto* root : {&GoldRoot, &DiamondRoot, &NormalRoot, &SaleRoot})
    if (*root) (*root)->SetActive(root->Get() == page.Get());
}

void ShopRootLogic::Reset(SHOP_TYPE type) {
  // The stored type and the tab become GOLD as well, so CurType does not report SALES after a
  // Reset.
  SHOP_TYPE page = type == SHOP_TYPE::SALES ? SHOP_TYPE::GOLD : type;
  mCurType = page;
  size_t tab = static_cast<size_t>(page);
  if (tab < TogBtnList.size() && TogBtnList[tab]) TogBtnList[tab]->SetValue(true);
  // The two money pages have no countdown and leave before the goods cells are touched.
  if (page == SHOP_TYPE::DIAMOND) return ShowPage(DiamondRoot);
  if (page == SHOP_TYPE::GOLD) return ShowPage(GoldRoot);
  ShowPage(NormalRoot);
  GameManager* game = GetGameManager();
  if (page == SHOP_TYPE::MAIL_BOX && game) {
    if (BoosterTipRoot) BoosterTipRoot->SetActive(false);
    ResetNormalPage(game->MailBoxShopList());
    if (ShopBottomLabel) ShopBottomLabel->SetText(DataManager::GetTextById(kMailBoxFooterText));
  } else if (page == SHOP_TYPE::BOOSTER && game) {
    if (BoosterTipRoot) BoosterTipRoot->SetActive(!game->IsGameScene());
    ResetNormalPage(game->BosterShopList());
    if (ShopBottomLabel) ShopBottomLabel->SetText(DataManager::GetTextById(kBoosterFooterText));
  }
  // Without this the label would keep the other goods page's time until the next tick.
  UpdateTime();
}

void ShopRootLogic::ResetNormalPage(const std::vector<std::shared_ptr<ShopDataGameData>>& dataList) {
  // Stops at the shorter of the two lists: with 6 offers and 4 cells, the last two offers are not
  // drawn.
  for (size_t i = 0; i < dataList.size() && i < ItemList.size(); ++i)
    if (ItemList[i]) ItemList[i]->Reset(dataList[i]);
}

void ShopRootLogic::UpdateTime() {
  GameManager* game = GetGameManager();
  if (!game) return;
  int left = 0;
  if (mCurType == SHOP_TYPE::MAIL_BOX) {
    game->MailBoxShopList();  // draws the first offers, and their time, on first use
    left = game->GetRemainFreshTime(game->RefreshMailShopTime, GameDefine::MailShopFreshTime);
    if (left <= 0) {
      // Reset refills the cells and comes back here through its last line, so the redraw must have
      // restarted the countdown or the calls would not end.
      game->FlashMailBoxShopList();
      return Reset(SHOP_TYPE::MAIL_BOX);
    }
  } else if (mCurType == SHOP_TYPE::BOOSTER) {
    game->BosterShopList();
    left = game->GetRemainFreshTime(game->RefreshBosterShopTime, GameDefine::BosterShopFreshTime);
    if (left <= 0) {
      game->FlashBosterBoxShopList();
      return Reset(SHOP_TYPE::BOOSTER);
    }
  } else {
    return;
  }
  if (NormalTimeLabel) NormalTimeLabel->SetText(kRefreshFormat + TimeTools::GetMinSecStr(left));
}

void ShopRootLogic::OnFrame() {
  // Unscaled, because OnEnable may have set the time scale to 0, and scaled time would then stop
  // the countdown.
  timeCount += engine::Time::UnscaledDeltaTime();
  if (timeCount <= kTickSeconds) return;
  // Subtracting instead of zeroing keeps the remainder: 1.25 leaves 0.25 toward the next tick.
  // After a long frame the surplus is worked off one tick per frame.
  timeCount -= kTickSeconds;
  UpdateTime();
}

void ShopRootLogic::Tab(SHOP_TYPE page, int analyticsEvent) {
  Reset(page);
  Platform::logEventMap(analyticsEvent);
}
void ShopRootLogic::OnClickGoldBtn() { Tab(SHOP_TYPE::GOLD, 906); }
void ShopRootLogic::OnClickDiamondBtn() { Tab(SHOP_TYPE::DIAMOND, 907); }
void ShopRootLogic::OnClickMailBoxBtn() { Tab(SHOP_TYPE::MAIL_BOX, 908); }
void ShopRootLogic::OnClickBosterBtn() { Tab(SHOP_TYPE::BOOSTER, 909); }
void ShopRootLogic::OnClickSaleBtn() { Tab(SHOP_TYPE::SALES, 910); }

void ShopRootLogic::RewardGold(int gold) {
  // The callback may run after the shop has closed, so it captures only the amount and looks the
  // player up anew. An unwatched video pays nothing.
  AdvertScript::s_ShowRewardVideo([gold](bool watched) {
    if (PlayerDataManager* player = GameManager::CurPlayerData(); player && watched) player->AddGold(gold);
  });
}
void ShopRootLogic::RewardDiamonds(int diamonds) {
  AdvertScript::s_ShowRewardVideo([diamonds](bool watched) {
    if (PlayerDataManager* player = GameManager::CurPlayerData(); player && watched) player->AddDiamond(diamonds);
  });
}
void ShopRootLogic::OnClickDiamondBuyBtn() { RewardDiamonds(5); }
void ShopRootLogic::WatchVideoDiamond() { RewardDiamonds(10); }
void ShopRootLogic::OnClickGoldBuyBtn() { RewardGold(1000); }
void ShopRootLogic::WatchVideoGold() { RewardGold(200); }
void ShopRootLogic::OnQVClickAd() { RewardGold(1000); }
void ShopRootLogic::OnQVClickGem() { RewardDiamonds(5000); }
void ShopRootLogic::OnQVClickReward() {
  if (PlayerDataManager* player = GameManager::CurPlayerData()) player->AddGold(1000);
}
void ShopRootLogic::OnQVClickGemReward() {
  if (PlayerDataManager* player = GameManager::CurPlayerData()) player->AddDiamond(5000);
}
void ShopRootLogic::WatchVideoAddGold() {
  if (PlayerDataManager* player = GameManager::CurPlayerData()) player->AddGold(1000);
}

void ShopRootLogic::OnEnable() {
  UIBase<ShopRootLogic>::OnEnable();
  // An active mini map is the sign of a play map. The answer is stored so that OnDisable undoes
  // just what was done here, whatever the mini map reports by then.
  mPausedMap = MiniMapShows();
  if (mPausedMap) {
    // Has to be read before the next line overwrites it, or closing would restore 0.
    mFoundTimeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    MiniMapUILogic::ShowPicture(false);
  }
  if (Platform::IsFeatureViewShowing()) Platform::TempHideFeature();
  std::optional<MAP_TYPE> type = CurrentMapType();
  // An empty type differs from both values, so the money bar also opens when the map is unknown.
  if (type != MAP_TYPE::CHOOSE_MAP && type != MAP_TYPE::MAIN_SCENE && UIManager::Exists())
    UIManager::Instance()->ShowUI(UIInfo::GameTopInfoRoot, [](bool, const std::any&) {
      if (GameTopInfoRootLogic* money = GameTopInfoRootLogic::Instance()) money->UpdateMoneyLabel();
    });
}

void ShopRootLogic::OnDisable() {
  if (mPausedMap) {
    // A workshop or storehouse under the shop keeps the game still: give back what was found, not 1.
    engine::Time::SetTimeScale(mFoundTimeScale);
    MiniMapUILogic::ShowPicture(true);
    // Cleared so that a further disable, with no pausing enable in between, leaves the time scale
    // alone.
    mPausedMap = false;
  }
  if (Platform::IsFeatureViewShowing()) Platform::showFeatureView();
  if (GameTopInfoRootLogic::IsActive() && UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::GameTopInfoRoot);
  UIBase<ShopRootLogic>::OnDisable();
}

void ShopRootLogic::OnClickCloseBtn() {
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::ShopRoot);
  GameManager* game = GetGameManager();
  // Closing the shop on the main scene also moves the tutorial on. The UPGRADE tutorial is marked
  // finished before its hint is shown, so later closings skip this block.
  if (game && CurrentMapType() == MAP_TYPE::MAIN_SCENE && !game->IsTutorialFinish(TUTORIAL_TYPE::UPGRADE)) {
    game->SetTutorialFinish(TUTORIAL_TYPE::UPGRADE);
    TutorialManager::ShowTutorial(TUTORIAL_STEP::CLICK_UPGRADE_BTN);
  }
}
