#include "engine/object/Object.h"
#include "engine/widget/Label.h"
#include "engine/widget/Toggle.h"
#include "game/core/tables/UpgradeData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerUpgradeTempData.h"
#include "game/ui/TutorialManager.h"
#include "game/ui_inventory/UpgradeLineRoot.h"
#include "game/ui_inventory/UpgradeRootLogic.h"
#include "tests/play/PlayFixture.h"

#include <algorithm>
#include <string>

namespace play {
namespace {

constexpr int kTitleMap = 998;
constexpr int kToAMap = 60 * 20;
constexpr int kToughnessOne = 50001;
constexpr int kToughnessTwo = 50002;
constexpr int kToughnessThree = 50003;
constexpr int kForagerOne = 50051;
const std::string kRow = "UpgradeRoot/Frame/List/View/Content/";

class UpgradeTest : public PlayFixture {
 protected:
  void OpenOnTitle(int width = 1280, int height = 720) {
    ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
    Launch(width, height);
    ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("MainSceneMenuRoot/Row/Upgrade"); }, kToAMap,
                      "the title menu"));
    Tap("MainSceneMenuRoot/Row/Upgrade");
    ASSERT_TRUE(Until([&] { return Touchable(kRow + "0/Buy"); }, 60, "the skills"));
  }
  std::string Text(const std::string& path) {
    auto widget = FindWidget(path);
    return widget.is_null() ? "" : widget["text"].get<std::string>();
  }
  bool Owns(int id) {
    auto& owned = Data().PlayerUpgradeDataList;
    return std::find(owned.begin(), owned.end(), id) != owned.end();
  }
};

// A class bought level by level: the row moves on at once, the top level is never paid twice, and after the
// refresh the finished class reads Lv.3/3 at the end of the page.
TEST_F(UpgradeTest, AClassIsBoughtLevelByLevelAndItsTopLevelIsPaidOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTitle());
  Data().SetGold(10000);
  ASSERT_EQ(UpgradeRootLogic::Instance()->UpgradeLineList[0]->CurData()->ID, kToughnessOne);
  EXPECT_EQ(Text(kRow + "0/Lv"), "Lv.0/3");
  EXPECT_EQ(Text(kRow + "0/Buy/Label"), "300");
  Tap(kRow + "0/Buy");
  EXPECT_TRUE(Owns(kToughnessOne));
  EXPECT_EQ(Data().Gold(), 10000 - 300);
  EXPECT_EQ(Text(kRow + "0/Lv"), "Lv.1/3") << "the row offers the next level at once";
  EXPECT_EQ(Text(kRow + "0/Buy/Label"), "900");
  Steps(70);
  Tap(kRow + "0/Buy");
  Steps(70);
  ASSERT_TRUE(Owns(kToughnessTwo));
  // After the refresh the class is no longer first in line (its level is unlocked); find it again.
  auto rowOf = [&](int id) {
    auto& rows = UpgradeRootLogic::Instance()->UpgradeLineList;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->GetObject().ActiveSelf() && rows[i]->CurData()->ID == id) return static_cast<int>(i);
    return -1;
  };
  int row = rowOf(kToughnessThree);
  ASSERT_GE(row, 0);
  int gold = Data().Gold();
  Tap(kRow + std::to_string(row) + "/Buy");
  EXPECT_EQ(Data().Gold(), gold - 2400);
  EXPECT_TRUE(Touchable(kRow + std::to_string(row) + "/Buy")) << "the button stays until the refresh";
  Tap(kRow + std::to_string(row) + "/Buy");
  EXPECT_EQ(Data().Gold(), gold - 2400) << "a finished class takes no more gold";
  Steps(70);
  row = rowOf(kToughnessThree);
  int shown = 0;
  for (auto& line : UpgradeRootLogic::Instance()->UpgradeLineList) shown += line->GetObject().ActiveSelf();
  EXPECT_EQ(row, shown - 1) << "the finished class sorts last";
  UpgradeLineRoot& finished = *UpgradeRootLogic::Instance()->UpgradeLineList[row];
  EXPECT_EQ(finished.LvLabel->Text(), "Lv.3/3");
  EXPECT_TRUE(finished.FinishRoot->ActiveSelf());
  EXPECT_FALSE(finished.BtnRoot->ActiveSelf());
}

// During the skill tutorial step a purchase re-sorts the page at once.
TEST_F(UpgradeTest, DuringTheSkillTutorialThePageRefreshesAtOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTitle());
  TutorialManager::CurStep() = TUTORIAL_STEP::CLICK_UPGRADE_SKILL_BTN;  // the step's holder alone, without its overlay
  bool reported = false;
  UpgradeRootLogic::Instance()->RegisterTutorialEvent([&](bool) { reported = true; });
  Tap(kRow + "0/Buy");
  EXPECT_TRUE(reported) << "the redraw of the Strength page reports the step";
  EXPECT_EQ(UpgradeRootLogic::Instance()->StrengthShowList().front()->data->ID, kToughnessTwo);
  TutorialManager::ShowTutorial(TUTORIAL_STEP::INVALID);
}

// The refresh a second after a Genius purchase redraws that page only while its tab is on: a player who has turned
// back to Strength meanwhile goes on seeing the Strength rows under the Strength tab.
TEST_F(UpgradeTest, ALateGeniusRefreshLeavesTheStrengthPageDrawn) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTitle());
  Data().SetGold(10000);
  Data().SetLevel(2);  // the first Genius skill opens at level 2
  Tap("UpgradeRoot/Frame/Tabs/Genius/Label");
  Steps(2);
  UpgradeRootLogic& window = *UpgradeRootLogic::Instance();
  ASSERT_EQ(window.UpgradeLineList[0]->CurData()->ID, kForagerOne);
  Tap(kRow + "0/Buy");
  ASSERT_TRUE(Owns(kForagerOne));
  Tap("UpgradeRoot/Frame/Tabs/Strength/Label");
  Steps(70);
  EXPECT_TRUE(window.StrengthTog->Value());
  for (auto& line : window.UpgradeLineList) {
    if (!line->GetObject().ActiveSelf()) continue;
    EXPECT_EQ(line->CurData()->SkillType, UpgradeRootLogic::kStrengthType);
  }
  EXPECT_EQ(Text(kRow + "0/Lv"), "Lv.0/3");
}

// Locked rows say what unlocks them; too little gold buys nothing and opens the shop's gold page.
TEST_F(UpgradeTest, LockedRowsNameTheirConditionAndShortGoldOpensTheShop) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTitle());
  Data().SetGold(100);
  bool sawLevelLock = false;
  for (auto& line : UpgradeRootLogic::Instance()->UpgradeLineList) {
    if (!line->GetObject().ActiveSelf() || !line->LockRoot->ActiveSelf()) continue;
    std::string text = line->LockLabel->Text();
    EXPECT_EQ(text, "UNLOCK AT Lv." + std::to_string(line->CurData()->UnlockValue));
    sawLevelLock = true;
  }
  EXPECT_TRUE(sawLevelLock);
  Tap(kRow + "0/Buy");
  EXPECT_FALSE(Owns(kToughnessOne));
  EXPECT_EQ(Data().Gold(), 100);
  ASSERT_TRUE(Until([&] { return Touchable("ShopRoot/Frame/GoldPage/Small/Watch/Button"); }, 60, "the gold page"));
}

// A skill bought on the title menu is felt in the next run, and is still owned after a restart.
TEST_F(UpgradeTest, ABoughtSkillIsFeltInTheNextRun) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTitle());
  int before = Data().CurLevelMaxHp;
  Tap(kRow + "0/Buy");
  ASSERT_TRUE(Owns(kToughnessOne));
  Tap("UpgradeRoot/Frame/Close");
  Tap("Main");
  ASSERT_TRUE(Until([&] { return OnMap(600000) && Player() && Touchable("Begin"); }, kToAMap, "the home map"));
  EXPECT_EQ(Data().CurLevelMaxHp, before + 10);
  EXPECT_GE(Data().GetAttributeGameData()->MaxHp(), before + 10);
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("Main"); }, kToAMap, "the title after a restart"));
  EXPECT_TRUE(Owns(kToughnessOne)) << "bought skills are saved";
  EXPECT_EQ(Data().CurLevelMaxHp, before + 10);
}

TEST_F(UpgradeTest, PicturesOfBothPagesFitEveryScreenShape) {
  for (const ScreenShape& shape : kScreenShapes) {
    ASSERT_NO_FATAL_FAILURE(OpenOnTitle(shape.width, shape.height));
    EXPECT_GT(ExpectOnScreen(shape, "UIRoot/BasePopUIRoot/UpgradeRoot/Frame/Tabs"), 2);
    Shot(std::string("skills-strength-") + shape.name);
    Tap("UpgradeRoot/Frame/Tabs/Genius/Label");
    Steps(2);
    Shot(std::string("skills-genius-") + shape.name);
  }
  // A finished class, a level under way and the effect of a purchase, at the end of the list.
  Data().PlayerUpgradeDataList = {kToughnessOne, kToughnessTwo, kToughnessThree};
  Data().SetLevel(3);
  Data().SetGold(10000);
  Tap("UpgradeRoot/Frame/Tabs/Strength/Label");
  Tap(kRow + "0/Buy");
  auto bar = FindWidget("UpgradeRoot/Frame/List/ScrollBar");
  ASSERT_FALSE(bar.is_null());
  float x = bar["rect"][0].get<float>() - 200.0f, top = bar["rect"][1].get<float>();
  float height = bar["rect"][3].get<float>();
  Drag(x, top + height * 0.9f, x, top + height * 0.1f, 12);
  Steps(20);
  Shot("skills-finished-21x9");
}

}  // namespace
}  // namespace play
