/*
 * Runs the title menu: it starts or continues a run, keeps the badges up to date and opens the
 * other windows. CurGameProcess decides the main button, where zero means no run yet and leads to
 * CreateNewGame. The continuing paths first look for a stored death in the preferences and show
 * its summary instead of travelling. While the sale button is visible, OnFrame refreshes its
 * countdown about once per second of game time. The page buttons go through OpenPage, which fills
 * the window from a callback once it is shown.
 */
#include "game/ui/MainSceneMenuRootLogic.h"

#include "engine/storage/Prefs.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/UpgradeData.h"
#include "game/core/util/TimeTools.h"
#include "game/services/AdUtil.h"
#include "game/services/Platform.h"
#include "game/services/StoreView.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/DailyRootLogic.h"
#include "game/ui/DeadUIRootLogic.h"
#include "game/ui/ShowParts.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/ShopRootLogic.h"
#include "game/ui_inventory/UpgradeRootLogic.h"
#include "game/world/SceneManager.h"

#include <algorithm>

namespace {

// Preference keys of a death still to be summed up. They are only read here, so the code that
// stores a death must use the same strings; a flag of 1 means one is waiting.
constexpr const char* kDeadFlag = "DeadFlag";
constexpr const char* kDeadType = "DeadType";
constexpr const char* kDeadParam = "DeadParam";
constexpr int kGiveUpDeath = 7;    // DAMAGE_TYPE::GIVE_UP, the reason when none was stored
constexpr float kSaleTick = 1.0f;  // seconds

// Prefers the map of the running scene, then the one set as new, and gives -1 when neither is
// known. Callers must have checked the game manager already, because it is used here without a
// test.
int CurrentMapId() {
  GameManager* game = GameManager::Instance();
  if (game->CurSceneManager() && game->CurSceneManager()->CurMapData) return game->CurSceneManager()->CurMapData->ID;
  return game->NewMapData ? game->NewMapData->ID : -1;
}

}  // namespace

void MainSceneMenuRootLogic::Describe(engine::Fields<MainSceneMenuRootLogic>& fields) {
  fields.Optional("NewGameLabel", &MainSceneMenuRootLogic::NewGameLabel);
  fields.Optional("CenterObj", &MainSceneMenuRootLogic::CenterObj);
  fields.Optional("UpgradeBtnRootWidget", &MainSceneMenuRootLogic::UpgradeBtnRootWidget);
  fields.Optional("SaleRoot", &MainSceneMenuRootLogic::SaleRoot);
  fields.Optional("SaleTimeLabel", &MainSceneMenuRootLogic::SaleTimeLabel);
  fields.Optional("MoreGamesTipObj", &MainSceneMenuRootLogic::MoreGamesTipObj);
  fields.Optional("DailyTipObj", &MainSceneMenuRootLogic::DailyTipObj);
  fields.Optional("UpgradeTip", &MainSceneMenuRootLogic::UpgradeTip);
  fields.Handler("OnClickNewGameBtn", &MainSceneMenuRootLogic::OnClickNewGameBtn);
  fields.Handler("OnClickContinueBtn", &MainSceneMenuRootLogic::OnClickContinueBtn);
  fields.Handler("OnClickMoreGameBtn", &MainSceneMenuRootLogic::OnClickMoreGameBtn);
  fields.Handler("OnClickUpgradeBtn", &MainSceneMenuRootLogic::OnClickUpgradeBtn);
  fields.Handler("OnClickDailyBtn", &MainSceneMenuRootLogic::OnClickDailyBtn);
  fields.Handler("OnClickSalesBtn", &MainSceneMenuRootLogic::OnClickSalesBtn);
}

void MainSceneMenuRootLogic::Reset() {
  GameManager* game = GetGameManager();
  if (!game) return;
  if (NewGameLabel) NewGameLabel->SetText(game->CurGameProcess != 0 ? "CONTINUE" : "NEW GAME");
  Show(SaleRoot, game->IsOnSale());
  // Starts the tick afresh, so OnFrame next writes the sale label a little over one second from
  // now.
  timeCount = 0.0f;
  UpdateDailyTip();
  UpdateMoreGamesTip();
  UpdateUpgradeTip();
}

void MainSceneMenuRootLogic::UpdateDailyTip() { Show(DailyTipObj, Platform::canShowDailyBonus()); }

void MainSceneMenuRootLogic::UpdateMoreGamesTip() {
  GameManager* game = GetGameManager();
  Show(MoreGamesTipObj, game && !game->IsTutorialFinish(TUTORIAL_TYPE::MORE_GAMES_TIP));
}

// One match is enough, so the search stops at the first row that is not owned and is open by level
// or by skill. At level 5 an unowned LEVEL row with UnlockValue 4 lights the tip; a SKILL row with
// UnlockValue 12 does so only when upgrade 12 is owned.
void MainSceneMenuRootLogic::UpdateUpgradeTip() {
  if (!GetGameManager()) return;
  PlayerDataManager& player = PlayerData();
  const std::vector<int>& owned = player.PlayerUpgradeDataList;
  auto isOwned = [&owned](int id) { return std::find(owned.begin(), owned.end(), id) != owned.end(); };
  bool lit = false;
  for (const auto& row : DataManager::GetUpgradeDataList()) {
    if (!row || isOwned(row->ID)) continue;
    if ((row->UnlockTypeE() == SKILL_UNLOCK_TYPE::LEVEL && player.Level() >= row->UnlockValue) ||
        (row->UnlockTypeE() == SKILL_UNLOCK_TYPE::SKILL && isOwned(row->UnlockValue))) {
      lit = true;
      break;
    }
  }
  Show(UpgradeTip, lit);
}

void MainSceneMenuRootLogic::OnFrame() {
  // While the sale button is hidden no time is counted, so the tick resumes where it stopped.
  if (!SaleRoot || !SaleRoot->ActiveInHierarchy() || !GetGameManager()) return;
  timeCount += engine::Time::DeltaTime();
  if (timeCount <= kSaleTick) return;
  // Takes off one tick instead of zeroing, so the remainder is kept: 1.02 leaves 0.02. After a
  // long frame the following frames catch up one tick at a time.
  timeCount -= kSaleTick;
  // Worked out from the sale's start each time rather than counted down, so late or skipped ticks
  // add no error.
  remainTime = GetGameManager()->GetRemainFreshTime(GetGameManager()->SaleStartTime, GameDefine::SaleTime);
  if (SaleTimeLabel) SaleTimeLabel->SetText(TimeTools::GetFullTimeStr(remainTime));
  // Hiding the button also ends the ticking, through the visibility test at the top, until Reset
  // shows it again.
  if (remainTime <= 0) SaleRoot->SetActive(false);
}

// Leaves the stored flag as it is. A true result tells the callers to stop there and not load the
// world map.
bool MainSceneMenuRootLogic::ShowPendingDeath() {
  if (!engine::Prefs::Exists() || engine::Prefs::Current().GetInt(kDeadFlag, 0) != 1) return false;
  // Both values are read now and copied into the callback, which therefore needs nothing from this
  // menu when the window opens.
  int reason = engine::Prefs::Current().GetInt(kDeadType, kGiveUpDeath);
  int param = engine::Prefs::Current().GetInt(kDeadParam, 0);
  if (UIManager::Exists())
    UIManager::Instance()->ShowUI(UIInfo::DeadUIRoot, [reason, param](bool, const std::any&) {
      if (DeadUIRootLogic::Exists()) DeadUIRootLogic::Instance()->Reset(static_cast<DAMAGE_TYPE>(reason), param);
    });
  return true;
}

// The player's values are set up before the death check, so they are ready whether the summary
// opens or the world map loads. Nothing is loaded when the world map is already the current one.
void MainSceneMenuRootLogic::ContinueRun() {
  PlayerData().InitPlayerInfoData();
  PlayerData().FreshPlayerInfo();
  if (ShowPendingDeath()) return;
  if (CurrentMapId() != GameDefine::ChooseMapScene)
    GetGameManager()->LoadScene(GameDefine::ChooseMapScene, WEATHER_TYPE::SUN, false);
}

void MainSceneMenuRootLogic::OnClickNewGameBtn() {
  GameManager* game = GetGameManager();
  if (!game) return;
  if (game->CurGameProcess == 0) {
    CreateNewGame();
    return;
  }
  ContinueRun();
}

void MainSceneMenuRootLogic::OnClickContinueBtn() {
  GameManager* game = GetGameManager();
  // A waiting death wins even over the new-run case below, and here it is tested before the
  // player's values are set up again.
  if (!game || ShowPendingDeath()) return;
  if (game->CurGameProcess == 0) {
    OnClickNewGameBtn();
    return;
  }
  PlayerData().InitPlayerInfoData();
  PlayerData().FreshPlayerInfo();
  if (CurrentMapId() != GameDefine::ChooseMapScene)
    game->LoadScene(GameDefine::ChooseMapScene, WEATHER_TYPE::SUN, false);
}

// Order matters: the starting map and equipment go in first, then the player's values are set up,
// then health, hunger and thirst are filled, and the scene loads last with everything in place.
void MainSceneMenuRootLogic::CreateNewGame() {
  GameManager* game = GetGameManager();
  if (!game) return;
  PlayerDataManager& player = PlayerData();
  player.AddArrivedMap(GameDefine::NewUserChooseMapId);
  ItemDataGameData first(ITEM_CONTAINER_TYPE::EQUIP_PACK);
  first.SetItemId(kFirstEquipId);
  first.SetEndurance(kFirstEquipEndurance);
  first.SetStackNum(1);
  // The slot index is the SubType of the item's table row, so without a row there is no slot to
  // choose and the item is left out.
  if (first.GetItemData() && player.EquipPackContainer())
    player.EquipPackContainer()->SetItemByIndex(first.GetItemData()->SubType, first);
  player.InitPlayerInfoData();
  player.FreshPlayerInfo();
  // Filled up to the maxima as they stand after the refresh above. Moved before it, these lines
  // would use maxima from before the set-up.
  if (const auto& attributes = player.GetAttributeGameData()) attributes->SetCurHp(attributes->MaxHp());
  player.SetHungry(player.MaxHungry());
  player.SetThirsty(player.MaxThirsty());
  player.SetRelifeTimes(1);
  game->LoadScene(GameDefine::NewUserFirstScene, WEATHER_TYPE::FOG, false);
}

void MainSceneMenuRootLogic::OnClickMoreGameBtn() {
  StartRoutine(StoreView::MoreGame());
  // Recording the step keeps the badge off at later resets; the call below hides it at once.
  if (GameManager* game = GetGameManager()) game->SetTutorialFinish(TUTORIAL_TYPE::MORE_GAMES_TIP);
  Show(MoreGamesTipObj, false);
}

// The ad call comes first and runs even when there is no UI manager to open the window. The
// callback holds its own copy of onOpen, which may be empty.
void MainSceneMenuRootLogic::OpenPage(const UIPathData& window, const std::function<void()>& onOpen) {
  AdUtil::ShowAdWhenSwitch(0.1f, "_switch_pages_times_", 5);
  if (!UIManager::Exists()) return;
  UIManager::Instance()->ShowUI(window, [onOpen](bool, const std::any&) {
    if (onOpen) onOpen();
  });
}

void MainSceneMenuRootLogic::OnClickUpgradeBtn() {
  // Captures a reference that can be tested instead of the bare pointer, because the menu may be
  // gone when the window opens.
  engine::Ref<MainSceneMenuRootLogic> self(this);
  OpenPage(UIInfo::UpgradeRoot, [self] {
    // The page is set up before the tutorial event, so a tutorial step that follows finds it
    // filled.
    if (UpgradeRootLogic* upgrades = UpgradeRootLogic::Instance()) upgrades->Init();
    if (self) self->CheckTutorialEvent(TUTORIAL_STEP::CLICK_UPGRADE_BTN);
  });
}

void MainSceneMenuRootLogic::OnClickDailyBtn() {
  OpenPage(UIInfo::DailyRoot, [] {
    if (DailyRootLogic* daily = DailyRootLogic::Instance()) daily->Reset();
  });
}
void MainSceneMenuRootLogic::OnClickSalesBtn() {
  OpenPage(UIInfo::ShopRoot, [] {
    if (ShopRootLogic* shop = ShopRootLogic::Instance()) shop->Reset(SHOP_TYPE::SALES);
  });
}
