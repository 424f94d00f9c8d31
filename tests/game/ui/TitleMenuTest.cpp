/*
 * Checks the title screen's menu and top line against the player's saved state. The menu works out
 * its caption and upgrade badge in Reset, so tests set level, progress and owned upgrades before
 * they build it. A click shows its effect in the static next scene id, which the builder first
 * sets to -1 so that an unchanged value means no scene was asked for.
 */
#include "engine/storage/Prefs.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/ui/MainSceneMenuRootLogic.h"
#include "game/ui/MainSceneTopLineRootLogic.h"
#include "game/world/LoadingSceneCtl.h"
#include "tests/game/ui/HudFixture.h"

#include <algorithm>

using namespace engine;

namespace {

class TitleMenuTest : public testing_support::HudFixture {
 protected:
  MainSceneMenuRootLogic* MakeMenu() {
    Object* root = World().CreateObject("MainSceneMenuRoot");
    auto* menu = root->AddComponent<MainSceneMenuRootLogic>();
    menu->NewGameLabel = World().CreateObject("Caption", root)->AddComponent<Label>();
    menu->UpgradeTip = World().CreateObject("UpgradeBadge", root);
    // Reset writes to the caption and the badge, so both are assigned before it.
    menu->Reset();
    LoadingSceneCtl::NextSceneId = -1;
    return menu;
  }
};

TEST_F(TitleMenuTest, ANewPlayerStartsARunOnTheFirstHomeMapInFog) {
  MainSceneMenuRootLogic* menu = MakeMenu();
  EXPECT_EQ(menu->NewGameLabel->Text(), "NEW GAME");
  // Health starts well below its maximum; otherwise the check for a full bar further down would
  // prove nothing.
  Player().GetAttributeGameData()->SetMaxHp(100);
  Player().GetAttributeGameData()->SetCurHp(5);
  menu->OnClickNewGameBtn();

  EXPECT_EQ(LoadingSceneCtl::NextSceneId, 600000);
  EXPECT_EQ(mGame->CurSceneWeatherType(), WEATHER_TYPE::FOG);
  const auto& arrived = Player().ArrivedChooseMapIdList();
  EXPECT_NE(std::find(arrived.begin(), arrived.end(), 1), arrived.end());
  auto worn = Player().EquipPackContainer()->GetItemByIndex(4);  // the test sword's slot
  // The slot is read through below, so an empty one ends the test here.
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->ItemId(), kSword);
  EXPECT_EQ(worn->Endurance(), 20);
  EXPECT_EQ(Player().GetAttributeGameData()->CurHp(), Player().GetAttributeGameData()->MaxHp());
  EXPECT_EQ(Player().Hungry(), Player().MaxHungry());
  EXPECT_EQ(Player().Thirsty(), Player().MaxThirsty());
  EXPECT_EQ(Player().RelifeTimes(), 1);
}

TEST_F(TitleMenuTest, BothButtonsOfARunInProgressGoToTheWorldMapUnlessADeathWaits) {
  // Progress above zero marks a run under way, which turns the caption into "CONTINUE".
  mGame->CurGameProcess = 3;
  struct Case {
    bool continueButton;
    int deadFlag;
    int expectedMap;
  } cases[] = {{false, 0, 999}, {true, 0, 999}, {false, 1, -1}, {true, 1, -1}};
  for (const Case& c : cases) {
    MainSceneMenuRootLogic* menu = MakeMenu();
    EXPECT_EQ(menu->NewGameLabel->Text(), "CONTINUE");
    // The flag is read from the stored preferences when a button is clicked. With it set, neither
    // button leaves for the map and the id stays at the builder's -1.
    Prefs::Current().SetInt("DeadFlag", c.deadFlag);
    mGame->NewMapData = nullptr;  // still on the title, not yet on the way anywhere
    if (c.continueButton)
      menu->OnClickContinueBtn();
    else
      menu->OnClickNewGameBtn();
    EXPECT_EQ(LoadingSceneCtl::NextSceneId, c.expectedMap) << c.continueButton << " " << c.deadFlag;
    // The old menu is removed, and a frame run, before the next pass builds another under the same
    // name.
    World().Destroy(&menu->GetObject());
    Steps(1);
  }
}

TEST_F(TitleMenuTest, TheUpgradeBadgeLightsForUnlockedRowsNotYetOwned) {
  // The badge lights if at least one row is both unlocked and not yet owned. Owning all four
  // leaves nothing to offer, whatever the level.
  struct Case {
    int level;
    std::vector<int> owned;
    bool lit;
  } cases[] = {
      {0, {}, false},                    // every row wants level 1 or an owned skill
      {1, {}, true},                     // level-locked rows open at their level, gold or not
      {1, {50001, 50003, 50004}, true},  // 50002 needs 50001, which is owned
      {1, {50001, 50002, 50003, 50004}, false},
  };
  for (const Case& c : cases) {
    // Level and owned rows are set before MakeMenu, whose Reset decides on the badge.
    Player().SetLevel(c.level);
    Player().PlayerUpgradeDataList = c.owned;
    MainSceneMenuRootLogic* menu = MakeMenu();
    EXPECT_EQ(menu->UpgradeTip->ActiveSelf(), c.lit) << c.level << " with " << c.owned.size();
    World().Destroy(&menu->GetObject());
    Steps(1);
  }
}

TEST_F(TitleMenuTest, TheTopLineShowsMoneyLevelAndExperience) {
  Object* root = World().CreateObject("MainSceneTopLineRoot");
  auto* line = root->AddComponent<MainSceneTopLineRootLogic>();
  line->GoldLabel = World().CreateObject("Gold", root)->AddComponent<Label>();
  line->LevelLabel = World().CreateObject("Level", root)->AddComponent<Label>();
  Object* bar = World().CreateObject("Exp", root);
  bar->AddComponent<Sprite>();
  line->ExpSlider = bar->AddComponent<ProgressBar>();
  // Gold can only be added here, so the difference is added: the total is 1234 whatever the
  // fixture started with.
  Player().AddGold(1234 - Player().Gold());
  Player().SetLevel(2);
  Player().AddExp(50);
  line->Reset();
  EXPECT_EQ(line->GoldLabel->Text(), "1234");
  EXPECT_EQ(line->LevelLabel->Text(), "Lv.2");
  // Level 2 asks for 200 experience, so 50 fill a quarter of the bar.
  EXPECT_NEAR(line->ExpSlider->Value(), 50.0f / 200.0f, 1e-4f);
  // Level 50 lies beyond the experience table, so there is no amount to divide by and the bar is
  // simply shown full.
  Player().SetLevel(50);
  line->Reset();
  EXPECT_EQ(line->LevelLabel->Text(), "Lv.Max");
  EXPECT_FLOAT_EQ(line->ExpSlider->Value(), 1.0f);  // no experience row past the table
}

}  // namespace
