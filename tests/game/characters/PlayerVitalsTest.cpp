// The player's body on a bare map: what a hit costs and says, the floor of the first tutorial, burns, poison,
// death with its saved record and the choice it offers, the paid revive, and the use of traps and potions.

#include "engine/object/World.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "game/characters/combat/CombatComponents.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/CoreComponents.h"
#include "game/core/GameManager.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/DeadUIRootLogic.h"
#include "game/ui/PlayerDialog.h"
#include "game/ui/RelifeRootLogic.h"
#include "tests/game/world/RecordingUIManager.h"
#include "tests/game/world/SceneObjectsFixture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kBandage = 100125;  // the revive's bundle: equipment of endurance 50
constexpr int kHelmet = 100112;
constexpr int kTrap = 100200;    // set in 2 s
constexpr int kPotion = 100300;  // warms (cold limit +10) and heals 5
// Its Stack value in the item table is 1, so each one given fills a whole cell.
constexpr int kFiller = 7001;
constexpr int kSpider = 3;  // an NPC whose bite poisons by 20
using testing_support::Frames;

class PlayerVitalsTest : public testing_support::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterCoreComponents();
    RegisterCombatComponents();
    // The tables must be on disk before the GameManager is created below. The last column is the
    // stack size: traps, potions and bandages share a cell up to 5, while fillers and helmets take
    // one each.
    WriteContent("Data/ItemData.csv",
                 "*,ID,MinLevel,ItemType,SubType,Stack\n*,7001,1,0,0,1\n*,100125,1,0,5,5\n*,100112,1,0,0,1\n"
                 "*,100200,1,0,5,5\n*,100300,1,0,5,5\n");
    // A trap's ReloadTime of 20 is in tenths of a second, giving the 2 s the tests wait for.
    // EffectVal holds pairs split by ';', so the potion's "8_10;1_5" is the cold limit by 10 and
    // healing by 5.
    WriteContent("Data/EquipData.csv",
                 "*,ID,WeaponType,Endurance,Atk,AtkDis,ReloadTime,EffectVal,PrefabName\n"
                 "*,7001,0,0,0,0,0,,Filler\n*,100125,6,50,0,0,0,1_5,Bandage\n*,100112,0,30,0,0,0,,Helmet\n"
                 "*,100200,5,1,40,30,20,,Trap\n*,100300,6,1,0,0,0,8_10;1_5,Potion\n");
    WriteContent("Data/NpcData.csv", "*,ID,Type,PoisonValue\n*,1,1,0\n*,3,2,20\n");
    // The revive's price and goods: 12 diamonds for one bandage and two helmets. The paid revive
    // tests count on these numbers.
    WriteContent("Data/ShopData.csv",
                 "*,ID,Type,IsAdFree,Cost_Type,Cost_Num,Item_Id,Mail_Id,Icon_ID\n"
                 "*,401,0,,2,12,100125_1;100112_2,9,Icon_Bandage\n");
    WriteContent("Data/TextData.csv",
                 "*,ID,English_Text\n*,3501,Ouch\n*,3502,Hurts\n*,3503,Dying\n*,5011,Revive for diamonds?\n"
                 "*,6001,Gave up\n*,6002,Killed\n*,9,Revive gift\n");
    // Each level needs 100 experience, the figure behind the level arithmetic in the summary test.
    WriteContent("Data/ExpData.csv", "*,ID,Exp\n*,1,100\n*,2,100\n*,3,100\n*,4,100\n");
    Steps(1);
    mPrefs = std::make_unique<engine::Prefs>((mFolder / "user").string());
    mGame = World().CreateObject("GameManager")->AddComponent<GameManager>();
    Steps(1);
    mManager = std::make_shared<testing_support::RecordingSceneManager>();
    mGame->SetCurSceneManager(mManager);
    mWindows = World().CreateObject("UIRoot")->AddComponent<testing_support::RecordingUIManager>();
    mPlayer = World().CreateObject("Player")->AddComponent<MainPlayerCtl>();
    ObjManager::SetMainPlayer(mPlayer);
    // Without this, deadly hits would stop at the tutorial's health floor and no test could kill
    // the player through ChangeHP.
    mGame->SetTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL);
    Attr().SetMaxHp(100);
    Attr().SetCurHp(100);
    // With defence at 0, expected health can be worked out from the damage alone.
    Attr().SetCurDef(0);
    Steps(Frames(1.0f));
  }

  void TearDown() override {
    // The time scale is static, so a value changed during a test would carry over into the next
    // one.
    engine::Time::SetTimeScale(1.0f);
    // mGame belongs to the World, so it has to be used before Clear. The preferences are released
    // only after the World is empty and one more frame has run.
    mGame->SetCurSceneManager(nullptr);
    World().Clear();
    Steps(1);
    mPrefs.reset();
    EngineFixture::TearDown();
  }

  AttributeGameData& Attr() { return *mGame->PlayerData().GetAttributeGameData(); }
  PlayerDataManager& Player() { return mGame->PlayerData(); }
  ItemContainer& Pack() { return *Player().BackPackContainer(); }
  int Opened(const std::string& window) const {
    return static_cast<int>(std::count(mWindows->Opened.begin(), mWindows->Opened.end(), window));
  }
  // A key that was never written reads as -1, which keeps it apart from a saved 0.
  int Pref(const char* key) { return engine::Prefs::Current().GetInt(key, -1); }
  // Returns the pack's own cell, not the stack built here, so a test can watch it change as items
  // are used. Null means the pack holds no such item.
  std::shared_ptr<ItemDataGameData> Give(int id, int count) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::BACK_PACK);
    stack.SetItemId(id);
    stack.SetStackNum(count);
    Pack().AddItem(stack);
    auto cells = Pack().GetItemByItemId(id);
    return cells.empty() ? nullptr : cells.back();
  }
  // Adds up the stacks of every cell with this id and gives 0 when there is none.
  int Count(int id) {
    int total = 0;
    for (auto& cell : Pack().GetItemByItemId(id)) total += cell->StackNum();
    return total;
  }
  /// The revive offer as a real window would hold it, so its answers can be pressed.
  RelifeRootLogic* Offer() {
    // Creates the window once and returns the same one afterwards. Tests call this before the
    // player dies, so the window already exists when the death fills in its answers.
    if (!RelifeRootLogic::Exists()) World().CreateObject("RelifeRoot")->AddComponent<RelifeRootLogic>();
    return RelifeRootLogic::Instance();
  }

  std::unique_ptr<engine::Prefs> mPrefs;
  GameManager* mGame = nullptr;
  std::shared_ptr<testing_support::RecordingSceneManager> mManager;
  testing_support::RecordingUIManager* mWindows = nullptr;
  MainPlayerCtl* mPlayer = nullptr;
};

TEST_F(PlayerVitalsTest, HealthFloorAndDeathFollowTheTutorialAndTheCause) {
  struct Case {
    const char* name;
    bool tutorialDone;
    // Health before and the health asked for, since ChangeHP takes the new value and not the
    // damage; -10 is a hit that goes past zero.
    int from, to;
    int expectHp;
    bool dies;
  };
  const Case cases[] = {
      {"in the first tutorial a deadly hit leaves 50", false, 60, -10, 50, false},
      {"a hit that leaves health keeps it", true, 60, 20, 20, false},
      {"after it the same hit leaves 0 and kills", true, 60, -10, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Death is undone by hand for each row. The deadly row comes last, so the checks after the
    // loop find a dead player and the record of that death.
    mPlayer->IsDie = false;
    // The state is a bit mask with one bit per tutorial, so 0 means that none is finished.
    mGame->TutorialFinishState = c.tutorialDone ? 1 << static_cast<int>(TUTORIAL_TYPE::START_TUTORIAL) : 0;
    Attr().SetCurHp(c.from);
    mPlayer->ChangeHP(c.to, DAMAGE_TYPE::HUNGRY, 0);
    EXPECT_EQ(Attr().CurHp(), c.expectHp);
    EXPECT_EQ(mPlayer->IsDie, c.dies);
  }
  // The death was written down at once with its cause.
  EXPECT_EQ(Pref("DeadFlag"), 1);
  EXPECT_EQ(Pref("DeadType"), static_cast<int>(DAMAGE_TYPE::HUNGRY));
  // Dead, nothing changes health or wears armour.
  Attr().SetCurHp(30);
  mPlayer->ChangeHpDamage(10, kSpider);
  EXPECT_EQ(Attr().CurHp(), 30);
  // The bite that normally adds 20 poison adds none to a dead player.
  EXPECT_EQ(Player().PoisonVal(), 0);
}

TEST_F(PlayerVitalsTest, AHitSaysAtMostOneLineAndLowHealthShowsTheBloodOverlay) {
  auto* bubble = World().CreateObject("PlayerDialog")->AddComponent<PlayerDialog>();
  bubble->WordLabel = bubble->GetObject().AddComponent<engine::Label>();
  struct Case {
    int from, to;
    std::string said;
    bool blood;
  };
  // Falling from 90 to 20 passes the limits of all three lines but says only the first. The
  // overlay's limit lies between 31, which does not show it, and 30, which does. A gain in health,
  // as from 60 to 70, is silent.
  const Case cases[] = {
      {85, 75, "Ouch", false}, {75, 45, "Hurts", false}, {45, 20, "Dying", true}, {90, 20, "Ouch", true},
      {40, 30, "", true},      {40, 31, "", false},      {60, 70, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    // The label and the window list keep their contents between rows, so a row expecting silence
    // would otherwise see the previous row's line.
    bubble->WordLabel->SetText("");
    mWindows->Opened.clear();
    Attr().SetCurHp(c.from);
    mPlayer->ChangeHP(c.to, DAMAGE_TYPE::OTHER, 0);
    EXPECT_EQ(bubble->WordLabel->Text(), c.said);
    EXPECT_EQ(Opened("BloodRoot"), c.blood ? 1 : 0);
  }
}

TEST_F(PlayerVitalsTest, BurnsCountTwiceASecondAtMost) {
  for (float gap : {0.3f, 0.6f}) {
    SCOPED_TRACE(gap);
    Attr().SetCurHp(100);
    // A full second passes first, so the previous row's burn cannot suppress this row's first one.
    Steps(Frames(1.0f));
    mPlayer->FireHitDamage(10, 1);
    Steps(Frames(gap));
    mPlayer->FireHitDamage(10, 1);
    // After 0.3 s the second burn falls inside the half second and is ignored, leaving 90; after
    // 0.6 s both count, leaving 80.
    EXPECT_EQ(Attr().CurHp(), gap < 0.5f ? 90 : 80);
  }
}

TEST_F(PlayerVitalsTest, APoisonousBitePoisonsEvenWhenItKills) {
  Attr().SetCurHp(30);
  mPlayer->ChangeHpDamage(10, kSpider);
  EXPECT_EQ(Player().PoisonVal(), 20);
  // Health is at 20 here, so this bite kills, and its 20 poison still joins the first bite's for
  // 40. The saved DeadParam is the NPC's id.
  mPlayer->ChangeHpDamage(50, kSpider);
  EXPECT_TRUE(mPlayer->IsDie);
  EXPECT_EQ(Player().PoisonVal(), 40);
  EXPECT_EQ(Pref("DeadParam"), kSpider);
}

TEST_F(PlayerVitalsTest, DeathOffersTheReviveOnlyWhileOneIsLeftAndNotAfterGivingUp) {
  struct Case {
    const char* name;
    int revives;
    DAMAGE_TYPE type;
    bool offer;
  };
  const Case cases[] = {
      {"a revive left: the offer", 1, DAMAGE_TYPE::NPC, true},
      {"none left: the summary", 0, DAMAGE_TYPE::NPC, false},
      {"giving up: the summary", 1, DAMAGE_TYPE::GIVE_UP, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mWindows->Opened.clear();
    mPlayer->IsDie = false;
    Player().SetRelifeTimes(c.revives);
    mPlayer->OnDie(c.type, 1);
    EXPECT_EQ(Opened("RelifeRoot"), c.offer ? 1 : 0);
    EXPECT_EQ(Opened("DeadUIRoot"), c.offer ? 0 : 1);
    // The revive is spent when it is offered, not when it is accepted, so 1 becomes 0 only in the
    // row with the offer.
    EXPECT_EQ(Player().RelifeTimes(), c.offer ? c.revives - 1 : c.revives);
  }
  // A second death call while dead does nothing.
  mWindows->Opened.clear();
  mPlayer->OnDie(DAMAGE_TYPE::NPC, 1);
  EXPECT_TRUE(mWindows->Opened.empty());
}

TEST_F(PlayerVitalsTest, DecliningTheReviveLeavesItSpentAndOpensTheSummary) {
  Offer();
  Player().SetRelifeTimes(1);
  mPlayer->OnDie(DAMAGE_TYPE::NPC, kSpider);
  // Read before any button is pressed, so quitting while the offer is open would not give the
  // revive back.
  EXPECT_EQ(Pref("RelifeTimes"), 0) << "the spent revive is saved with the offer";
  ASSERT_TRUE(Offer()->OnClickNo);
  Offer()->OnClickNoBtn();
  EXPECT_EQ(Opened("DeadUIRoot"), 1);
  EXPECT_EQ(Player().RelifeTimes(), 0);
  EXPECT_TRUE(mPlayer->IsDie);
  EXPECT_EQ(Pref("DeadFlag"), 1);
}

TEST_F(PlayerVitalsTest, APaidReviveBringsThePlayerBackWithTheBundle) {
  Offer();
  Player().SetRelifeTimes(1);
  Player().SetDiamond(5);
  Player().SetHungry(3);
  Player().SetIsPoison(true);
  mPlayer->ChangeHP(0, DAMAGE_TYPE::NPC, 1);
  ASSERT_TRUE(mPlayer->IsDie);

  // Short of diamonds: the shop opens over the offer and nothing else changes.
  Offer()->OnClickYesBtn();
  // With 5 diamonds against a price of 12, the press leaves the offer usable, and the same button
  // works below once there is enough.
  EXPECT_TRUE(mPlayer->IsDie);
  EXPECT_EQ(Player().Diamond(), 5);
  EXPECT_EQ(Count(kBandage), 0);

  Player().SetDiamond(20);
  Offer()->OnClickYesBtn();
  EXPECT_FALSE(mPlayer->IsDie);
  // 20 less the price of 12.
  EXPECT_EQ(Player().Diamond(), 8);
  EXPECT_EQ(Attr().CurHp(), 100);
  EXPECT_EQ(Player().Hungry(), Player().MaxHungry());
  EXPECT_FALSE(Player().IsPoison());
  EXPECT_EQ(Pref("DeadFlag"), 0);
  EXPECT_EQ(engine::Prefs::Current().GetInt("RelifeTimes", -1), 0);
  // Only the first item goes into the pack, and new.
  ASSERT_EQ(Count(kBandage), 1);
  // The full endurance from the equipment table shows that the item is new.
  EXPECT_EQ(Pack().GetItemByItemId(kBandage).front()->Endurance(), 50);
  EXPECT_EQ(Count(kHelmet), 0);
  EXPECT_TRUE(Player().MailBoxDataList.empty());
}

TEST_F(PlayerVitalsTest, AReviveBundleThatDoesNotFitIsMailedWhole) {
  Offer();
  // Fills every empty cell so that not even the bundle's first item fits; it must then arrive as a
  // single mail, with nothing placed in the pack.
  for (int i = 0; i < Pack().ContainerSize(); ++i)
    if (Pack().GetItemByIndex(i)->IsEmpty()) Give(kFiller, 1);
  Player().SetRelifeTimes(1);
  // Exactly the price, which is enough.
  Player().SetDiamond(12);
  mPlayer->OnDie(DAMAGE_TYPE::NPC, 1);
  Offer()->OnClickYesBtn();
  EXPECT_FALSE(mPlayer->IsDie);
  EXPECT_EQ(Count(kBandage), 0);
  EXPECT_EQ(Player().MailBoxDataList.size(), 1u);
}

TEST_F(PlayerVitalsTest, DeathDropsAWalksArrivalAndCancelsATrapBeingSet) {
  int arrived = 0;
  mPlayer->MoveTo({10, 0, 0}, 0.5f, [&] { ++arrived; });
  auto trap = Give(kTrap, 2);
  mPlayer->UseItem(trap);
  ASSERT_TRUE(mPlayer->IsUsingItem());
  EXPECT_EQ(arrived, 0) << "setting a trap ends the walk without arriving";
  mPlayer->OnDie(DAMAGE_TYPE::GIVE_UP, 0);
  EXPECT_FALSE(mPlayer->IsUsingItem());
  // Longer than the 2 s a trap takes, so a use that was still running would have finished and
  // taken one from the stack.
  Steps(Frames(3.0f));
  EXPECT_EQ(trap->StackNum(), 2) << "the cancelled trap is not taken";
  EXPECT_EQ(arrived, 0);
}

TEST_F(PlayerVitalsTest, ATrapIsSetOnceAndOnlyFromTheCellThatStillHoldsIt) {
  auto trap = Give(kTrap, 2);
  mPlayer->UseItem(trap);
  ASSERT_TRUE(mPlayer->IsUsingItem());
  mPlayer->UseItem(trap);  // already busy: ignored
  Steps(Frames(2.2f));
  EXPECT_FALSE(mPlayer->IsUsingItem());
  // One trap is gone, not two, which shows that the second request was dropped rather than queued.
  EXPECT_EQ(trap->StackNum(), 1);

  // The trap leaves its cell while it is being set and something else takes the place: that is not taken.
  mPlayer->UseItem(trap);
  ASSERT_TRUE(mPlayer->IsUsingItem());
  // The pointer stands for the cell and not for the trap in it: after the reset, the filler lands
  // in this same cell. The finishing step must therefore check what the cell holds now, or it
  // would take the filler.
  trap->Reset();
  Give(kFiller, 1);
  ASSERT_EQ(trap->ItemId(), kFiller);
  Steps(Frames(2.2f));
  EXPECT_FALSE(mPlayer->IsUsingItem());
  EXPECT_EQ(trap->ItemId(), kFiller);
  EXPECT_EQ(trap->StackNum(), 1);

  // Dead, nothing is used.
  auto more = Give(kTrap, 1);
  mPlayer->IsDie = true;
  mPlayer->UseItem(more);
  EXPECT_FALSE(mPlayer->IsUsingItem());
}

TEST_F(PlayerVitalsTest, ACaughtPlayerSetsNoTrapInTheAir) {
  auto trap = Give(kTrap, 1);
  mPlayer->mCurMovingAnimatorState = PLAYER_MOVING_ANIMATOR_STATE::AIRBORNE;
  mPlayer->UseItem(trap);
  EXPECT_FALSE(mPlayer->IsUsingItem());
  // Back on the ground, so the busy flag set next is the only thing left that can refuse the trap.
  mPlayer->mCurMovingAnimatorState = PLAYER_MOVING_ANIMATOR_STATE::GROUNDED;
  mPlayer->mLoopAnimaFlag = true;  // hands busy with work
  mPlayer->UseItem(trap);
  EXPECT_FALSE(mPlayer->IsUsingItem());
}

TEST_F(PlayerVitalsTest, ColdLimitPotionsStackAsBuffsAndAreUsedUp) {
  auto potion = Give(kPotion, 2);
  Attr().SetCurHp(50);
  mPlayer->UseItem(potion);
  mPlayer->UseItem(potion);
  int warmth = static_cast<int>(std::count_if(Player().BuffList.begin(), Player().BuffList.end(),
                                              [](auto& b) { return b.first == ATTRIBUTE_TYPE::COLD_LIMIT; }));
  // Two uses leave two separate entries instead of one merged or refreshed buff. Potions also work
  // at once, so the second call is not turned away as busy.
  EXPECT_EQ(warmth, 2);
  EXPECT_TRUE(potion->IsEmpty());
  EXPECT_FALSE(mPlayer->IsUsingItem());
}

TEST_F(PlayerVitalsTest, TheSummaryBooksTheRunAtOnceAndCountsEveryLevelGained) {
  engine::Prefs::Current().SetInt("DeadFlag", 1);
  mGame->CurDayTime = 1;
  Player().KillZombieNum = 2;  // 100 gold, 180 experience
  Player().SilverReward = 1.0f;
  Player().SetGold(0);
  Player().SetLevel(1);
  Player().SetExp(50);
  auto* summary = World().CreateObject("DeadUIRoot")->AddComponent<DeadUIRootLogic>();
  summary->Reset(DAMAGE_TYPE::NPC, 0);
  EXPECT_EQ(Pref("DeadFlag"), 0);
  EXPECT_EQ(Player().Gold(), 100);
  // The 50 experience held plus 180 earned make 230. Levels 1 and 2 cost 100 each, which leaves
  // the player at level 3 with 30.
  EXPECT_EQ(Player().Level(), 3);
  // The player's data is already final while the window still shows the old level and climbs to 3
  // over the following seconds. Closing the game during the animation therefore loses nothing.
  EXPECT_EQ(summary->curLevel, 1);
  Steps(Frames(5.5f));
  EXPECT_EQ(summary->curLevel, 3) << "one level-up for each level gained";
  EXPECT_TRUE(summary->finishFlag);
}

// Uses only static functions of the summary, so it needs neither the fixture nor its tables.
TEST(DeathSummaryRules, RewardAndExperienceBar) {
  struct Case {
    int dayTime, events, kills;
    float silver;
    int days, sumGold, sumExp, bonus;
  };
  // The rows fit 20 gold a day, 30 an event and 50 a kill, scaled by silver: 80 + 60 + 150 = 290,
  // times 1.5, is 435. Experience is not scaled: 90 a day, 30 an event and 90 a kill give 360 + 60
  // + 270 = 690. Day time 9 counts as 4 days, 4 as 1 and 1 as 0, and the bonus is silver's share
  // above 1 in percent.
  const Case cases[] = {
      {1, 0, 0, 1.0f, 0, 0, 0, 0},
      {9, 2, 3, 1.5f, 4, 435, 690, 50},
      {4, 1, 0, 1.2f, 1, 60, 120, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayTime);
    auto r = DeadUIRootLogic::ComputeReward(c.dayTime, c.events, c.kills, c.silver);
    EXPECT_EQ(r.days, c.days);
    EXPECT_EQ(r.sumGold, c.sumGold);
    EXPECT_EQ(r.sumExp, c.sumExp);
    EXPECT_EQ(r.bonusPercent, c.bonus);
  }
  // 80 % of one level to 20 % of the next wraps once, not twice.
  EXPECT_NEAR(DeadUIRootLogic::ExpTravel(3, 0.8f, 4, 0.2f), 0.4f, 1e-5f);
  // The distance is level plus fraction, end minus start: 5.5 - 3.2 = 2.3 bar lengths.
  EXPECT_NEAR(DeadUIRootLogic::ExpTravel(3, 0.2f, 5, 0.5f), 2.3f, 1e-5f);
  EXPECT_NEAR(DeadUIRootLogic::ExpTravel(3, 0.2f, 3, 0.5f), 0.3f, 1e-5f);
  EXPECT_EQ(DeadUIRootLogic::ReasonTextId(DAMAGE_TYPE::GIVE_UP), 6001);
  // Hunger and thirst share one text, while a cause without a text of its own gives 0.
  EXPECT_EQ(DeadUIRootLogic::ReasonTextId(DAMAGE_TYPE::HUNGRY), 6006);
  EXPECT_EQ(DeadUIRootLogic::ReasonTextId(DAMAGE_TYPE::THIRSTY), 6006);
  EXPECT_EQ(DeadUIRootLogic::ReasonTextId(DAMAGE_TYPE::OTHER), 0);
}

}  // namespace
