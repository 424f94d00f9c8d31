/*
 * Exercises the player's rules for money, energy, vitals, tasks, storage, orders, mail and the
 * food generator. Tests set up state through the player's setters and containers, move the
 * fixture's wall clock where time matters, run one operation and read the result from the same
 * player. Where saving is the point, a restart replaces the player, and the next load has to find
 * the values in the preferences. Expected numbers come from the item, level and task tables, so a
 * change to a row can move them.
 */
#include "game/core/GameDefine.h"
#include "game/core/tables/DataManager.h"
#include "game/core/util/TimeTools.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/MailGameData.h"
#include "game/state/PlayerFoodData.h"
#include "game/state/ProduceDataGameData.h"
#include "tests/game/state/StateFixture.h"

#include <gtest/gtest.h>

namespace {

class PlayerDataManagerTest : public testing_support::StateFixture {
 protected:
  // The load must come before FreshPlayerInfo, which works out the applied values from the loaded
  // state.
  void SetUp() override {
    StateFixture::SetUp();
    LocalDataSaveManager::LoadPlayerData();
    Player().FreshPlayerInfo();
  }
  void Put(ItemContainer& container, int index, int id, int count, int endurance = 0) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::INVALID);
    stack.SetItemId(id);
    stack.SetStackNum(count);
    stack.SetEndurance(endurance);
    container.SetItemByIndex(index, stack);
  }
  // One item in each cell leaves no free cell, yet more of the same id can still merge into the
  // stacks, so the choice of id decides what still fits.
  void FillPack(int id = kStone) {
    ItemContainer& pack = *Player().BackPackContainer();
    for (int i = 0; i < pack.ContainerSize(); ++i) Put(pack, i, id, 1);
  }
  int64_t Now() { return TimeTools::GetCurSystemTimeTicks(); }
};

TEST_F(PlayerDataManagerTest, MoneyIsSpentOnlyWhenThereIsEnoughAndLevelsStopAtTheLastRow) {
  PlayerDataManager& p = Player();
  p.SetGold(100);
  EXPECT_TRUE(p.ConsumeGold(100));
  EXPECT_EQ(p.Gold(), 0);
  EXPECT_EQ(mPrefs->GetInt("Gold"), 0) << "spending saves at once";
  p.SetGold(99);
  EXPECT_FALSE(p.ConsumeGold(100)) << "opens no window while there is no window manager";
  EXPECT_EQ(p.Gold(), 99);
  EXPECT_FALSE(p.Consume(3, 10));

  struct Case {
    int level, exp, add, wantLevel, wantExp;
  };
  // Levels 1 and 2 take 300 exp together, so 50 + 400 ends at level 3 with 150, and 1000 ends
  // there with 700. A call that climbs into the last level keeps its remainder, while one that
  // starts there sets exp to 0.
  for (auto c : {Case{1, 50, 400, 3, 150}, Case{1, 0, 1000, 3, 700}, Case{3, 700, 5, 3, 0}, Case{2, 0, 199, 2, 199}}) {
    p.SetLevel(c.level);
    p.SetExp(c.exp);
    p.AddExp(c.add);
    EXPECT_EQ(p.Level(), c.wantLevel) << c.level << " " << c.exp << " + " << c.add;
    EXPECT_EQ(p.Exp(), c.wantExp) << c.level << " " << c.exp << " + " << c.add;
  }
}

TEST_F(PlayerDataManagerTest, EnergyRefillsByTheWallClockAndBoughtEnergyIsSaved) {
  PlayerDataManager& p = Player();
  struct Case {
    int energy;
    int64_t ago;
    int wantEnergy;
    int64_t wantAgo;
  };
  // A point takes 150 seconds, and the stamp moves on by whole intervals: 400 seconds give 2
  // points and leave 100. Exactly 150 gives nothing yet. At 99, the 10000 seconds fill one point,
  // but the stamp still advances 9900. A stamp in the future is left alone.
  for (auto c : {Case{40, 400, 42, 100}, Case{40, 150, 40, 150}, Case{99, 10000, 100, 100}, Case{40, -50, 40, -50}}) {
    p.SetEnergy(c.energy);
    p.SetLastAddEnergyTimeTick(Now() - c.ago);
    p.UpdateEnergy();
    EXPECT_EQ(p.Energy(), c.wantEnergy) << c.energy << " after " << c.ago;
    EXPECT_EQ(Now() - p.LastAddEnergyTimeTick(), c.wantAgo) << c.energy << " after " << c.ago;
  }
  p.SetEnergy(100);
  // Without a new stamp on leaving full energy, these 999 seconds would pay back 6 points at once.
  p.SetLastAddEnergyTimeTick(Now() - 999);
  EXPECT_TRUE(p.ConsumeEnergy(30));
  EXPECT_EQ(p.LastAddEnergyTimeTick(), Now()) << "the refill clock starts when energy leaves full";
  EXPECT_FALSE(p.ConsumeEnergy(71));
  EXPECT_EQ(GameDefine::GetEnergyCost(100 - 35), 17);

  // Paying for energy saves the energy too, so quitting right after cannot lose what the diamonds bought.
  p.SetEnergy(35);
  p.SetDiamond(25);
  // Filling the 65 missing points costs 17 diamonds, so 25 leave 8.
  p.OnBuyEnergyYes(17);
  Restart();
  LocalDataSaveManager::LoadPlayerData();
  EXPECT_EQ(Player().Energy(), 100);
  EXPECT_EQ(Player().Diamond(), 8);
}

// The bounds differ by value: thirst is held within 0 to 100, poison is capped at 100, sickness
// may pass 100, cold stops at 0, and health is capped at its maximum but may go below zero.
TEST_F(PlayerDataManagerTest, VitalsKeepTheirBounds) {
  PlayerDataManager& p = Player();
  p.SetThirsty(2);
  p.SetThirsty(-1);
  EXPECT_EQ(p.Thirsty(), 0);
  p.SetThirsty(150);
  EXPECT_EQ(p.Thirsty(), 100);
  p.SetPoisonVal(130);
  EXPECT_EQ(p.PoisonVal(), 100);
  EXPECT_TRUE(p.IsPoison());
  p.SetSickVal(130);
  EXPECT_EQ(p.SickVal(), 130);
  p.SetColdVal(-20);
  EXPECT_EQ(p.ColdVal(), 0);
  p.GetAttributeGameData()->SetCurHp(250);
  EXPECT_EQ(p.GetAttributeGameData()->CurHp(), 100);
  p.GetAttributeGameData()->SetCurHp(-5);
  EXPECT_EQ(p.GetAttributeGameData()->CurHp(), -5);
}

TEST_F(PlayerDataManagerTest, UpgradesEquipmentAndEffectsBuildTheAppliedValues) {
  PlayerDataManager& p = Player();
  p.UpgradePlayerData(50001);
  p.UpgradePlayerData(50002);
  p.UpgradePlayerData(50003);
  p.UpgradePlayerData(50004);
  // A repeated upgrade is recorded once, so the saved list holds four ids after five calls.
  p.UpgradePlayerData(50004);
  EXPECT_EQ(mPrefs->GetString("PlayerUpgradeData"), "50001;50002;50003;50004");
  p.InitPlayerInfoData();
  EXPECT_FLOAT_EQ(p.CurLevelRunSpeed, 6.5f);
  EXPECT_EQ(p.BackPackContainer()->ContainerSize(), 12);
  Put(*p.EquipPackContainer(), 3, kBag, 1);
  Put(*p.EquipPackContainer(), 4, kSword, 1, 50);
  Put(*p.EquipPackContainer(), 0, kHelmet, 1, 80);
  // Refreshing brings the worn equipment into the applied values: the bag's 6 cells turn 12 into
  // 18. Speed goes from the level's 6.5 to 7.5, and the effect below adds 1 more.
  p.FreshPlayerInfo();
  EXPECT_FLOAT_EQ(p.LoseCondition, 0.8f);
  EXPECT_EQ(p.BackPackContainer()->ContainerSize(), 18);
  EXPECT_EQ(p.GetAttributeGameData()->CurAtk(), 25);
  EXPECT_EQ(p.GetAttributeGameData()->CurDef(), 5);
  EXPECT_EQ(p.ColdDefVal(), 1600);
  EXPECT_FLOAT_EQ(p.GetAttributeGameData()->CurSpeed, 7.5f);
  p.ChangeEffectVal(ATTRIBUTE_TYPE::WALK_SPEED, 1, 0);
  EXPECT_FLOAT_EQ(p.GetAttributeGameData()->CurSpeed, 8.5f);
  p.ChangeEffectVal(ATTRIBUTE_TYPE::ADD_CONDITION, 1, 0);
  EXPECT_TRUE(p.IsCold());

  struct Hp {
    int from, change, want;
  };
  // A loss stops at 20, so 60 - 50 gives 20 and not 10, while health already under 20 stays put. A
  // gain stops at the maximum.
  for (auto c : {Hp{60, -50, 20}, Hp{15, -50, 15}, Hp{80, 50, 100}}) {
    p.GetAttributeGameData()->SetCurHp(c.from);
    p.ChangeEffectVal(ATTRIBUTE_TYPE::HP_VALUE, c.change, 0);
    EXPECT_EQ(p.GetAttributeGameData()->CurHp(), c.want) << c.from << " " << c.change;
  }

  // With stone in each cell the 3 wood have nowhere to go, so they arrive as a deletable mail.
  FillPack();
  p.ChangeEffectVal(ATTRIBUTE_TYPE::ITEM_CHANGE, 3, kWood);
  ASSERT_EQ(p.MailBoxDataList.size(), 1u);
  EXPECT_EQ(p.MailBoxDataList[0]->MailTextID, 6);
  EXPECT_EQ(*p.MailBoxDataList[0]->ItemNumList, std::vector<int>{3});
  EXPECT_TRUE(p.MailBoxDataList[0]->IsCanDelete);
}

TEST_F(PlayerDataManagerTest, TasksPayTheirRewardOnlyWhenComplete) {
  PlayerDataManager& p = Player();
  // True also covers having nothing to pay out. False, further down, means that the reward found
  // no room.
  EXPECT_TRUE(p.FinishTask());
  EXPECT_EQ(p.CurTaskId(), 70001) << "an incomplete task stays";
  p.AddTaskVal(9);
  EXPECT_EQ(p.CurTaskVal(), 5) << "capped at the task's value";
  // Swords, because the reward is stone: the default filling would let the 3 stones merge into
  // existing stacks.
  FillPack(kSword);
  EXPECT_FALSE(p.FinishTask());
  EXPECT_EQ(p.CurTaskId(), 70001);
  p.BackPackContainer()->ClearContainer();
  EXPECT_TRUE(p.FinishTask());
  EXPECT_EQ(p.CurTaskId(), 70002);
  EXPECT_EQ(p.CurTaskVal(), 0);
  EXPECT_EQ(p.BackPackContainer()->GetItemStackNumById(kStone), 3);
}

TEST_F(PlayerDataManagerTest, StorehousePagesAndTakingFromEveryContainer) {
  PlayerDataManager& p = Player();
  EXPECT_EQ(p.StoreHouseContainerNum(), 1);
  // Pages count from 0 up to the first gap. Page 2 is kept but not counted until page 1 arrives,
  // and then the number jumps from 1 to 3.
  p.AddStoreHouse(2);
  EXPECT_EQ(p.StoreHouseContainerNum(), 1) << "page 1 is still missing";
  p.AddStoreHouse(1);
  EXPECT_EQ(p.StoreHouseContainerNum(), 3);
  EXPECT_EQ(mPrefs->GetInt("StoreHouseNum"), 3);
  Put(*p.BackPackContainer(), 0, kWood, 3);
  Put(*p.StoreHouseContainer()[1], 0, kWood, 4);
  // The backpack gives its 3 first and the page adds 2, which leaves 2 there.
  EXPECT_TRUE(p.UseAllContainerItem(kWood, 5));
  EXPECT_EQ(p.StoreHouseContainer()[1]->GetItemStackNumById(kWood), 2);
  // With 2 left for a request of 5, the call returns false but still takes those 2.
  EXPECT_FALSE(p.UseAllContainerItem(kWood, 5));
  EXPECT_EQ(p.StoreHouseContainer()[1]->GetItemStackNumById(kWood), 0);
}

TEST_F(PlayerDataManagerTest, OrdersCollectWhatIsFinishedAndEquipmentArrivesNew) {
  PlayerDataManager& p = Player();
  auto& orders = p.GetProduceDataGameDataList(BUILDING_TYPE::ITEM_HOUSE);
  int64_t start = Now();
  orders.push_back(std::make_shared<ProduceDataGameData>(kPlank, 5, start));
  // A plank takes 10 seconds: 23 seconds finish 2, and the start moves by 20 so that the 3 seconds
  // already spent on the third still count.
  SkipWall(23);
  auto order = orders[0];
  ASSERT_TRUE(p.CollectItem(order, BUILDING_TYPE::ITEM_HOUSE, false));
  EXPECT_EQ(p.BackPackContainer()->GetItemStackNumById(kPlank), 2);
  EXPECT_EQ(order->TargetProduceNum, 3);
  EXPECT_EQ(order->ProduceStartTime, start + 20);
  SkipWall(37);
  ASSERT_TRUE(p.CollectItem(order, BUILDING_TYPE::ITEM_HOUSE, false));
  // Finishing the order clears the caller's pointer as well as removing the list entry.
  EXPECT_EQ(order, nullptr);
  EXPECT_TRUE(orders.empty());
  EXPECT_EQ(p.BackPackContainer()->GetItemStackNumById(kPlank), 5);

  auto& iron = p.GetProduceDataGameDataList(BUILDING_TYPE::IRON_HOUSE);
  iron.push_back(std::make_shared<ProduceDataGameData>(kAxe, 3, Now()));
  SkipWall(25);
  auto axes = iron[0];
  ASSERT_TRUE(p.CollectItem(axes, BUILDING_TYPE::IRON_HOUSE, false));
  auto made = p.BackPackContainer()->GetItemByItemId(kAxe);
  ASSERT_EQ(made.size(), 2u);
  for (auto& axe : made) EXPECT_EQ(axe->Endurance(), 200) << "collected part way, still new";

  // Ordering merges into an order of the same item, but a full building takes nothing.
  Put(*p.BackPackContainer(), 9, kWood, 10);
  auto plank = DataManager::GetItemDataById(kPlank);
  ASSERT_TRUE(p.ProduceItem(plank, 2, BUILDING_TYPE::IRON_HOUSE));
  ASSERT_TRUE(p.ProduceItem(plank, 1, BUILDING_TYPE::IRON_HOUSE));
  EXPECT_EQ(iron.size(), 2u);
  EXPECT_EQ(iron[1]->TargetProduceNum, 3);
  EXPECT_EQ(p.BackPackContainer()->GetItemStackNumById(kWood), 7);
  // This third order fills the building, so even a plank that could merge is refused.
  iron.push_back(std::make_shared<ProduceDataGameData>(kSword, 1, Now()));
  EXPECT_FALSE(p.ProduceItem(plank, 1, BUILDING_TYPE::IRON_HOUSE));

  // Collecting through the list's own entry takes that order out and leaves the others as they were.
  p.BackPackContainer()->ClearContainer();
  // The last argument collects the remaining axe without waiting. The first refers to the list's
  // own slot, into which the plank order slides once the axe order is erased. Clearing that
  // reference after the erase would wipe the plank order.
  ASSERT_TRUE(p.CollectItem(iron[0], BUILDING_TYPE::IRON_HOUSE, true));
  ASSERT_EQ(iron.size(), 2u);
  EXPECT_EQ(iron[0]->ItemId(), kPlank);
  EXPECT_EQ(iron[1]->ItemId(), kSword);
  EXPECT_EQ(p.BackPackContainer()->GetItemStackNumById(kAxe), 1);
}

TEST_F(PlayerDataManagerTest, CollectedMailIsSavedWithWhatItGave) {
  PlayerDataManager& p = Player();
  // Id 999003 is paid as gold and takes no cell, which accounts for the 50 gold checked after the
  // restart.
  p.ReceiveMail(1, std::vector<int>{kSword, kWood, 999003}, std::vector<int>{1, 3, 50}, true);
  p.ReceiveMail(1, std::vector<int>{kSword, kWood, kStone}, std::vector<int>{1, 3, 20}, true);
  EXPECT_EQ(p.MailBoxDataList[1]->ReceiveTime, p.MailBoxDataList[0]->ReceiveTime + 1);
  EXPECT_EQ(p.GetMailPic(), "Buildicon_mailbox2");
  int gold = p.Gold();
  ASSERT_TRUE(p.CollectMail(p.MailBoxDataList[0]));
  EXPECT_EQ(p.MailBoxDataList.size(), 1u) << "an emptied deletable mail goes";

  // Room for the stone and the wood only: the sword stays in the mail.
  for (int i = 3; i < p.BackPackContainer()->ContainerSize(); ++i) Put(*p.BackPackContainer(), i, kBerry, 1);
  // One cell is free and the wood merges into its stack. The stone gets that cell although the
  // sword is listed first, and a partial collection still returns true.
  ASSERT_TRUE(p.CollectMail(p.MailBoxDataList[0]));
  EXPECT_EQ(*p.MailBoxDataList[0]->ItemIdList, std::vector<int>{kSword});

  // Nothing is saved explicitly before this, so collecting must itself have written gold, pack and
  // remaining mail.
  Restart();
  LocalDataSaveManager::LoadPlayerData();
  EXPECT_EQ(Player().Gold(), gold + 50);
  EXPECT_EQ(Player().BackPackContainer()->GetItemStackNumById(kWood), 6);
  EXPECT_EQ(Player().BackPackContainer()->GetItemStackNumById(kStone), 20);
  EXPECT_EQ(Player().BackPackContainer()->GetItemByItemId(kSword)[0]->Endurance(), 50);
  ASSERT_EQ(Player().MailBoxDataList.size(), 1u);
  EXPECT_EQ(*Player().MailBoxDataList[0]->ItemIdList, std::vector<int>{kSword});

  Player().ReceiveMail(1, std::vector<int>{kWood}, std::nullopt, true);
  EXPECT_FALSE(Player().CollectMail(Player().MailBoxDataList.back())) << "ids without counts give nothing";
  Player().DeleteMail(Player().MailBoxDataList.back());
  Player().ReceiveMail(1, std::nullopt, std::nullopt, false);
  Player().DeleteMail(Player().MailBoxDataList.back());
  EXPECT_EQ(Player().MailBoxDataList.size(), 2u) << "a mail that may not be deleted stays";
  Player().GetDailyReward();
  EXPECT_EQ(Player().MailBoxDataList.size(), 2u) << "no bonus is due";
}

TEST_F(PlayerDataManagerTest, TheFoodGeneratorKeepsWhatDidNotFit) {
  PlayerFoodData& food = Player().FoodData();
  food.SetCurFoodNum(3);
  food.SetCurFoodId(kBerry);
  // A unit takes 60 seconds: 150 give 2 and leave 30 on the clock.
  food.SetLastFoodTimeTick(Now() - 150);
  Steps(1);
  food.UpdateFoodInfo();
  EXPECT_EQ(food.CurFoodNum(), 5);
  EXPECT_EQ(Now() - food.LastFoodTimeTick(), 30);
  EXPECT_EQ(food.CurFoodId(), kBerry);

  food.SetCurFoodNum(10);
  FillPack();
  // The berry stack has room for 3 more up to its limit of 10, so 7 of the 10 ready berries stay
  // behind.
  Put(*Player().BackPackContainer(), 0, kBerry, 7);
  food.CollectFood();
  EXPECT_EQ(Player().BackPackContainer()->GetItemStackNumById(kBerry), 10);
  EXPECT_EQ(food.CurFoodNum(), 7) << "what did not fit stays ready";
  EXPECT_EQ(food.LastFoodTimeTick(), Now()) << "production starts again once room was made";
  // Emptying one cell makes room for those 7, giving 17 berries in all.
  Player().BackPackContainer()->RemoveItem(3);
  food.CollectFood();
  EXPECT_EQ(food.CurFoodNum(), 0);
  EXPECT_EQ(Player().BackPackContainer()->GetItemStackNumById(kBerry), 17);

  // The pack holds no wood stack to merge into and no free cell.
  food.SetCurWaterId(kWood);
  food.SetCurWaterNum(4);
  food.CollectWater();
  EXPECT_EQ(food.CurWaterNum(), 4) << "a full pack keeps the water ready";
}

}  // namespace
