/*
 * Checks how the health, hunger, condition, armour and day displays follow the player's values,
 * and how lagging health bars move. MakePanel builds a status panel by hand, with a widget for
 * each field the tests read, and runs one frame before returning it. The tests then change a value
 * through a static update call or the player's setters, let a counted number of frames pass, and
 * read back texts, fill amounts, colours and active flags. Bars are read twice, at once for the
 * jump and after the animation for the end value.
 */
#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Sprite.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/ui/HpLineLogic.h"
#include "game/ui/UIHpLineLogic.h"
#include "game/ui_inventory/PlayerInfoRootLogic.h"
#include "tests/game/ui/HudFixture.h"

using namespace engine;

namespace {

constexpr int kFramesIn(float seconds) { return static_cast<int>(seconds * 60.0f + 0.999f); }

class VitalsTest : public testing_support::HudFixture {
 protected:
  ProgressBar* MakeBar(const std::string& name, Object* parent) {
    Object* object = World().CreateObject(name, parent);
    object->AddComponent<Sprite>();
    return object->AddComponent<ProgressBar>();
  }

  /// The status panel over a player with 100 hit points, 80 of them left.
  PlayerInfoRootLogic* MakePanel() {
    // 80 of 100 makes the starting fraction 0.8, which the later bar checks count from.
    Player().GetAttributeGameData()->SetMaxHp(100);
    Player().GetAttributeGameData()->SetCurHp(80);
    Object* root = World().CreateObject("PlayerInfoRoot");
    auto* panel = root->AddComponent<PlayerInfoRootLogic>();
    auto label = [&](const char* name) { return World().CreateObject(name, root)->AddComponent<Label>(); };
    auto sprite = [&](const char* name) { return World().CreateObject(name, root)->AddComponent<Sprite>(); };
    panel->HpLabel = label("Hp");
    panel->HpTopSlider = MakeBar("HpTop", root);
    panel->HpReduceSlider = MakeBar("HpBack", root);
    panel->HungryLabel = label("Hungry");
    panel->HungryPic = sprite("HungryFill");
    panel->ThirstyLabel = label("Thirsty");
    panel->ThirstyPic = sprite("ThirstyFill");
    panel->PlayerBodyPic = sprite("Body");
    Object* grid = World().CreateObject("States", root);
    panel->StatePicGrid = grid->AddComponent<Grid>();
    panel->PoisonPicRoot = World().CreateObject("Poison", grid);
    panel->ColdPicRoot = World().CreateObject("Cold", grid);
    panel->SickPicRoot = World().CreateObject("Sick", grid);
    panel->DayTimeLabel = label("Day");
    panel->TimeRoot = World().CreateObject("Time", root);
    // The frame runs after the last field is wired, so the panel is first updated with its widgets
    // in place. The tests rely on the health label reading "80" when this returns.
    Steps(1);
    return panel;
  }
};

TEST_F(VitalsTest, HealthLossAndGainMoveTheBackAndTheFrontBarAndCountTheNumber) {
  PlayerInfoRootLogic* panel = MakePanel();
  EXPECT_EQ(panel->HpLabel->Text(), "80");

  // The new value comes first and the old one second. On a loss the front bar jumps to the new 50
  // / 100 = 0.5, while the back bar starts at the old 0.8 and sinks; the label still shows the old
  // number until frames pass.
  PlayerInfoRootLogic::UpdateHP(50, 80);
  EXPECT_FLOAT_EQ(panel->HpReduceSlider->Value(), 0.8f);
  EXPECT_FLOAT_EQ(panel->HpTopSlider->Value(), 0.5f);
  EXPECT_EQ(panel->HpLabel->Text(), "80");
  Steps(kFramesIn(0.5f));
  EXPECT_NEAR(panel->HpReduceSlider->Value(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(panel->HpTopSlider->Value(), 0.5f);
  EXPECT_EQ(panel->HpLabel->Text(), "50");

  // On a gain the roles swap: the back bar jumps to the new 0.8 and the front bar climbs to it
  // from 0.5.
  PlayerInfoRootLogic::UpdateHP(80, 50);
  EXPECT_FLOAT_EQ(panel->HpReduceSlider->Value(), 0.8f);
  EXPECT_FLOAT_EQ(panel->HpTopSlider->Value(), 0.5f);
  Steps(kFramesIn(0.5f));
  EXPECT_NE(panel->HpLabel->Text(), "80");  // a gain takes longer than a loss
  // Together with the 30 frames before, this makes 38 frames, just past the five eighths of a
  // second a gain needs.
  Steps(kFramesIn(0.125f));
  EXPECT_NEAR(panel->HpTopSlider->Value(), 0.8f, 1e-4f);
  EXPECT_EQ(panel->HpLabel->Text(), "80");
}

TEST_F(VitalsTest, HungerTurnsRedByTheValueBeforeTheChangeAndFillsByItsMaximum) {
  PlayerInfoRootLogic* panel = MakePanel();
  Player().SetMaxHungry(100);
  // Red follows the value before the change. 31 to 29 stays white although 29 is low, and 26 to 60
  // stays red although 60 is not; the next change, from 60, clears it. The order of the rows
  // matters little, as each gives its own starting value.
  struct Case {
    int from, to;
    bool red;
  } cases[] = {{31, 29, false}, {29, 26, true}, {26, 60, true}, {60, 90, false}};
  for (const Case& c : cases) {
    PlayerInfoRootLogic::UpdateHungry(c.to, c.from);
    EXPECT_EQ(panel->HungryLabel->Text(), std::to_string(c.from));
    Steps(kFramesIn(0.5f));
    EXPECT_EQ(panel->HungryLabel->Text(), std::to_string(c.to));
    EXPECT_NEAR(panel->HungryPic->FillAmount(), c.to / 100.0f, 1e-4f);
    // Red has little green in it and white has full green, so the green channel alone tells the
    // two apart.
    bool red = panel->HungryLabel->GetColor().g < 0.5f;
    EXPECT_EQ(red, c.red) << c.from << " to " << c.to;
  }
}

TEST_F(VitalsTest, ConditionsWearDayAndTheInactivePanel) {
  PlayerInfoRootLogic* panel = MakePanel();
  // Poison at 99 shows no icon; at 100 it does.
  for (int poison : {99, 100}) {
    Player().SetPoisonVal(poison);
    panel->Fresh();
    EXPECT_EQ(panel->PoisonPicRoot->ActiveSelf(), poison >= 100) << poison;
  }
  // Falling sick or poisoned and getting well show and hide the icon at once, with no refresh of the panel between.
  for (int poison : {100, 20, 100, 0}) {
    // Each step crosses the limit of 100 in one direction or the other, so a setter that updated
    // the icon one way only would fail here.
    Player().SetPoisonVal(poison);
    EXPECT_EQ(panel->PoisonPicRoot->ActiveSelf(), poison >= 100) << poison;
  }
  for (int sick : {100, 40, 120, 0}) {
    Player().SetSickVal(sick);
    EXPECT_EQ(panel->SickPicRoot->ActiveSelf(), sick >= 100) << sick;
  }
  // A chest armour at 29 of 100 endurance is red, at 30 white.
  for (int endurance : {29, 30}) {
    ItemDataGameData armour(ITEM_CONTAINER_TYPE::EQUIP_PACK);
    armour.SetItemId(kHelmet);
    armour.SetStackNum(1);
    // Integer division keeps both cases on their side of the limit: 29 * 80 / 100 is 23, which is
    // 28.75 per cent of 80, and 30 * 80 / 100 is 24, exactly 30 per cent.
    armour.SetEndurance(endurance * 80 / 100);  // the test helmet's full endurance is 80
    Player().EquipPackContainer()->SetItemByIndex(1, armour);
    PlayerInfoRootLogic::UpdateEquipInfo();
    bool red = panel->PlayerBodyPic->GetColor().g < 0.5f;
    EXPECT_EQ(red, endurance < 30) << endurance;
  }
  // The shown day rises at odd values: 1 and 2 read as day 1, 3 as day 2 and 5 as day 3. A value
  // of 0 must still read as day 1.
  struct Day {
    int dayTime;
    const char* text;
  } days[] = {
      {0, "DAY:[00fce2]1"}, {1, "DAY:[00fce2]1"}, {2, "DAY:[00fce2]1"}, {3, "DAY:[00fce2]2"}, {5, "DAY:[00fce2]3"}};
  for (const Day& d : days) {
    mGame->CurDayTime = d.dayTime;
    panel->UpdateDayTime();
    EXPECT_EQ(panel->DayTimeLabel->Text(), d.text);
  }
  // A menu moves the HUD out of sight without stopping it: the panel keeps up with the values meanwhile.
  Object* hud = World().CreateObject("BaseUIRoot");
  panel->GetObject().SetParent(hud);
  hud->SetLocalPosition({0.0f, 2000.0f, 0.0f});
  PlayerInfoRootLogic::UpdateHP(40, 80);
  Steps(kFramesIn(0.5f));
  EXPECT_EQ(panel->HpLabel->Text(), "40");
  // An inactive panel drops what comes.
  panel->GetObject().SetActive(false);
  // Dropped means not kept for later either: after the panel is active again the label still reads
  // 40.
  PlayerInfoRootLogic::UpdateHP(10, 40);
  panel->GetObject().SetActive(true);
  EXPECT_EQ(panel->HpLabel->Text(), "40");
}

TEST_F(VitalsTest, LaggingBarFallsInHalfASecondAndRisesInFiveEighths) {
  Object* root = World().CreateObject("Bar");
  auto* bar = root->AddComponent<HpLineLogic>();
  bar->TopPicSlider = MakeBar("Top", root);
  bar->BottomPicSlider = MakeBar("Bottom", root);
  // This bar takes fractions from 0 to 1, again new value first, where the panel's call takes
  // points.
  bar->UpdateHp(0.4f, 0.8f);
  EXPECT_FLOAT_EQ(bar->TopPicSlider->Value(), 0.4f);
  EXPECT_FLOAT_EQ(bar->BottomPicSlider->Value(), 0.8f);
  Steps(kFramesIn(0.5f));
  EXPECT_NEAR(bar->BottomPicSlider->Value(), 0.4f, 1e-4f);

  bar->UpdateHp(0.8f, 0.4f);
  EXPECT_FLOAT_EQ(bar->TopPicSlider->Value(), 0.4f);
  EXPECT_FLOAT_EQ(bar->BottomPicSlider->Value(), 0.8f);
  Steps(kFramesIn(0.625f));
  EXPECT_NEAR(bar->TopPicSlider->Value(), 0.8f, 1e-4f);
}

TEST_F(VitalsTest, NpcBarsAreHandedOutOncePerNpcAndHideThreeSecondsAfterTheLastChange) {
  Object* root = World().CreateObject("HpLineRoot");
  Object* seed = World().CreateObject("Bar", root);
  auto* line = seed->AddComponent<HpLineLogic>();
  line->TopPicSlider = MakeBar("Top", seed);
  line->BottomPicSlider = MakeBar("Bottom", seed);
  auto* bar = seed->AddComponent<UIHpLineLogic>();
  bar->HpLine = line;
  bar->RootObj = seed;
  auto* pool = root->AddComponent<UIHpLineRootLogic>();
  // The pool starts from this one inactive bar. Two requests then bring the list to three entries,
  // the seed's one plus two.
  pool->EnableHpLineList.push_back(bar);
  seed->SetActive(false);

  UIHpLineLogic* first = pool->GetHpLine();
  UIHpLineLogic* second = pool->GetHpLine();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(pool->EnableHpLineList.size(), 3u);
  EXPECT_EQ(UIHpLineRootLogic::Instance(), pool);

  first->UpdateHPLine(0.5f, 1.0f);
  EXPECT_TRUE(first->GetObject().ActiveSelf());
  // 2.9 s is 174 frames. After the second change another 174 frames pass, so the bar is 5.8 s past
  // its first change but 2.9 s past its last and must still show. The final 12 frames bring that
  // to 3.1 s, and it hides.
  Steps(kFramesIn(2.9f));
  first->UpdateHPLine(0.4f, 0.5f);  // a change at 2.9 s keeps it three seconds longer
  Steps(kFramesIn(2.9f));
  EXPECT_TRUE(first->GetObject().ActiveSelf());
  Steps(kFramesIn(0.2f));
  EXPECT_FALSE(first->GetObject().ActiveSelf());
}

}  // namespace
