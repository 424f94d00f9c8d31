/*
 * Checks the text and number records that carry a player, the settings and the visited maps from
 * one process to the next. Tests fill the live objects, run the save functions, restart the
 * fixture and load again, or they write a record by hand and watch how the loader treats it.
 * Preferences survive the restart, while the player has to be rebuilt from them. Several tests
 * compare the exact stored text, so changing a field's order, rounding or separator breaks them as
 * it would break existing saves. Clock jumps stand in for the time the game is closed.
 */
#include "engine/time/Time.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameSettingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/util/TimeTools.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/MailGameData.h"
#include "game/state/PlayerFoodData.h"
#include "game/state/PlayerLocationData.h"
#include "game/state/ProduceDataGameData.h"
#include "game/state/SceneItemGameData.h"
#include "game/world/SceneItemObj.h"
#include "game/world/SceneManager.h"
#include "tests/game/core/LogCapture.h"
#include "tests/game/state/StateFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Every key a full player writes, for comparing one save with another.
const std::vector<std::string> kPlayerKeys = {"EquipPack",
                                              "BackPack",
                                              "StoreHouse0",
                                              "StoreHouse1",
                                              "StoreHouseNum",
                                              "ProduceData2004",
                                              "ProduceData2003",
                                              "HP",
                                              "Thirsty",
                                              "Hungry",
                                              "Cold",
                                              "RelifeTimes",
                                              "Level",
                                              "Exp",
                                              "Energy",
                                              "LastEnergyTime",
                                              "Poison",
                                              "Sick",
                                              "Task",
                                              "TaskVal",
                                              "KillZombie",
                                              "ActiveEvent",
                                              "Gold",
                                              "Diamond",
                                              "GameProcessID",
                                              "GameDayTime",
                                              "PlayerUpgradeData",
                                              "ProducedItem",
                                              "ClickedItem",
                                              "MailData",
                                              "SettingData",
                                              "Location",
                                              "EventList",
                                              "ArrivedMapId"};

// Shares the helpers for building one well-filled player and for copying the store out and back.
// Snapshot and Restore work from kPlayerKeys, so a new player key stays out of the damage
// comparison until it is listed there.
class SaveStoreTest : public testing_support::StateFixture {
 protected:
  void Put(ItemContainer& container, int index, int id, int count, int endurance = 0) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::INVALID);
    stack.SetItemId(id);
    stack.SetStackNum(count);
    stack.SetEndurance(endurance);
    container.SetItemByIndex(index, stack);
  }

  /// A player part way through a run, with something in every record, saved as leaving a map saves it.
  void SaveRichPlayer() {
    LocalDataSaveManager::LoadPlayerData();
    PlayerDataManager& p = Player();
    // The bag and the upgrade go in before the two refreshing calls because the stone below is put
    // in cell 15. The plain pack has 10 cells, numbered 0 to 9, and the bag's 6 extend it to 15.
    Put(*p.EquipPackContainer(), 3, kBag, 1);
    Put(*p.EquipPackContainer(), 4, kSword, 1, 30);
    p.UpgradePlayerData(50001);
    p.InitPlayerInfoData();
    p.FreshPlayerInfo();
    Put(*p.BackPackContainer(), 0, kSword, 1, 20);
    Put(*p.BackPackContainer(), 3, kWood, 5);
    Put(*p.BackPackContainer(), 15, kStone, 7);
    p.AddStoreHouse(1);
    Put(*p.StoreHouseContainer()[1], 4, kWood, 9);
    p.SetGold(1234);
    p.SetDiamond(56);
    p.SetLevel(2);
    p.SetExp(50);
    p.SetEnergy(40);
    // The stamp lies 7 seconds back so that a load which put the current time in its place would
    // show up.
    p.SetLastAddEnergyTimeTick(TimeTools::GetCurSystemTimeTicks() - 7);
    p.GetAttributeGameData()->SetCurHp(77);
    p.SetThirsty(60);
    p.SetHungry(55);
    p.SetPoisonVal(30);
    p.SetSickVal(20);
    p.SetColdVal(300);
    p.SetRelifeTimes(0);
    p.SetCurTaskId(70002);
    p.SetCurTaskVal(1);
    p.KillZombieNum = 3;
    p.ActiveEventNum = 2;
    p.GetProduceDataGameDataList(BUILDING_TYPE::IRON_HOUSE)
        .push_back(std::make_shared<ProduceDataGameData>(kPlank, 4, TimeTools::GetCurSystemTimeTicks() - 5));
    p.SetProducedItemIdList({kPlank, kAxe});
    p.SetClickedItemIdList({kAxe});
    p.ReceiveMail(1, std::vector<int>{kSword, kWood}, std::vector<int>{1, 3}, true);
    // This mail has neither ids nor counts and may not be deleted, the opposite of the one before
    // it, so both shapes of a mail record get written.
    p.ReceiveMail(6, std::nullopt, std::nullopt, false);
    GameSettingData::SensitiveVal = 2;
    mGame->CurGameProcess = 4;
    mGame->CurDayTime = 3;
    // The process and day counters belong to the game object and not to the player, and they are
    // written here by their own call.
    LocalDataSaveManager::SetGameProcessData();
    p.AddArrivedMap(1);
    p.LocationData().StartWalkMove(2);
    // The bulk save comes last, since it writes the state as it stands at that moment.
    LocalDataSaveManager::ExitGameMapSaveData();
  }

  std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> values;
    for (auto& key : kPlayerKeys) {
      // A missing key gets no entry, which lets a later comparison tell an absent key from an
      // empty one.
      if (!mPrefs->HasKey(key)) continue;
      // The store does not tell a key's type, so a text read with an unlikely default probes for
      // it: getting the default back means that the key holds a number. Such values are tagged, so
      // a Gold of 1234 becomes "int:1234" and Restore can write it back as a number.
      values[key] = mPrefs->GetString(key, "\x01int") == "\x01int" ? "int:" + std::to_string(mPrefs->GetInt(key))
                                                                   : mPrefs->GetString(key);
    }
    return values;
  }
  void Restore(const std::map<std::string, std::string>& values) {
    // Deleting the listed keys first removes those that appeared after the snapshot, which
    // rewriting the old values alone would leave behind.
    for (auto& key : kPlayerKeys) mPrefs->Delete(key);
    for (auto& [key, value] : values) {
      // The tag is four characters long, so "int:1234" gives 1234 and goes back as a number.
      // Written as text, it would no longer answer a read for an int.
      if (value.rfind("int:", 0) == 0)
        mPrefs->SetInt(key, std::stoi(value.substr(4)));
      else
        mPrefs->SetString(key, value);
    }
  }
  /// Every writer of the player's keys, as the game runs them between its immediate and its bulk saves.
  void SaveEverything() {
    LocalDataSaveManager::ExitGameMapSaveData();
    LocalDataSaveManager::SetPlayerUpgradeInfo();
    LocalDataSaveManager::SetGameProcessData();
    LocalDataSaveManager::SetPlayerLocationData();
    LocalDataSaveManager::SetArrivedMap();
    LocalDataSaveManager::SetSotreHouseNum(Player().StoreHouseContainerNum());
  }
};

TEST_F(SaveStoreTest, AFirstStartGetsTheDefaults) {
  // The store holds no player yet, so the values below are the loader's own defaults.
  LocalDataSaveManager::LoadPlayerData();
  PlayerDataManager& p = Player();
  EXPECT_EQ(p.Level(), 1);
  EXPECT_EQ(p.Exp(), 0);
  EXPECT_EQ(p.GetAttributeGameData()->CurHp(), 100);
  EXPECT_EQ(p.Hungry(), 100);
  EXPECT_EQ(p.Thirsty(), 100);
  EXPECT_EQ(p.Energy(), 100);
  EXPECT_EQ(p.Gold(), 1000);
  EXPECT_EQ(p.Diamond(), 25);
  EXPECT_EQ(p.CurTaskId(), 70001);
  EXPECT_EQ(p.RelifeTimes(), 1);
  EXPECT_EQ(p.StoreHouseContainerNum(), 1);
  EXPECT_EQ(p.StoreHouseContainer()[0]->ContainerSize(), 16);
  EXPECT_EQ(p.BackPackContainer()->ContainerSize(), 10);
  EXPECT_EQ(p.BackPackContainer()->GetItemCount(), 0);
  EXPECT_TRUE(p.MailBoxDataList.empty());
  EXPECT_EQ(p.ArrivedChooseMapIdList(), std::vector<int>{1});
  EXPECT_EQ(p.LocationData().CurChooseMapId(), 1);
}

TEST_F(SaveStoreTest, AFullPlayerIsReadBackByTheNextProcess) {
  SaveRichPlayer();
  // Both times are copied out now because the restart replaces the player they are read from.
  int64_t tripStart = Player().LocationData().MovingStartTime;
  int64_t stamp = Player().LastAddEnergyTimeTick();
  // A cell is written as index, item id, count and endurance, and empty cells are left out. The
  // sword in cell 0 with endurance 20 becomes 0_100012_1_20, and wood, which has no endurance,
  // ends in 0.
  EXPECT_EQ(mPrefs->GetString("BackPack"), "0_100012_1_20;3_1001_5_0;15_1002_7_0");
  EXPECT_EQ(mPrefs->GetString("MailData").find("1_"), 0u);

  Restart();
  // This setting is a static value that does not live in the player. Changing it from 2 to 0 makes
  // sure that the 2 expected below was read from the store.
  GameSettingData::SensitiveVal = 0;
  LocalDataSaveManager::GetSettingData();
  LocalDataSaveManager::LoadPlayerData();
  PlayerDataManager& p = Player();
  // The pack size and the speed checked below are applied values, which have to be worked out from
  // the loaded equipment and upgrades.
  p.FreshPlayerInfo();
  EXPECT_EQ(GameSettingData::SensitiveVal, 2);
  EXPECT_EQ(p.BackPackContainer()->ContainerSize(), 16) << "ten cells and the bag's six";
  auto slot0 = p.BackPackContainer()->GetItemByIndex(0);
  EXPECT_EQ(slot0->ItemId(), kSword);
  EXPECT_EQ(slot0->Endurance(), 20);
  EXPECT_TRUE(slot0->IsInBag());
  EXPECT_EQ(p.BackPackContainer()->GetItemByIndex(3)->StackNum(), 5);
  // Cell 15 is there thanks to the worn bag, so finding the stone in it shows that the load
  // respects the enlarged pack and does not drop cells beyond the first ten.
  EXPECT_EQ(p.BackPackContainer()->GetItemByIndex(15)->ItemId(), kStone);
  EXPECT_EQ(p.EquipPackContainer()->GetItemByIndex(4)->Endurance(), 30);
  EXPECT_EQ(p.StoreHouseContainerNum(), 2);
  EXPECT_EQ(p.StoreHouseContainer()[1]->GetItemByIndex(4)->StackNum(), 9);
  EXPECT_EQ(p.Gold(), 1234);
  EXPECT_EQ(p.Diamond(), 56);
  EXPECT_EQ(p.Level(), 2);
  EXPECT_EQ(p.Exp(), 50);
  EXPECT_EQ(p.Energy(), 40);
  EXPECT_EQ(p.LastAddEnergyTimeTick(), stamp);
  EXPECT_EQ(p.GetAttributeGameData()->CurHp(), 77);
  EXPECT_EQ(p.Thirsty(), 60);
  EXPECT_EQ(p.Hungry(), 55);
  EXPECT_EQ(p.PoisonVal(), 30);
  EXPECT_EQ(p.SickVal(), 20);
  EXPECT_EQ(p.ColdVal(), 300);
  EXPECT_EQ(p.RelifeTimes(), 0);
  EXPECT_EQ(p.CurTaskId(), 70002);
  EXPECT_EQ(p.CurTaskVal(), 1);
  EXPECT_EQ(p.KillZombieNum, 3);
  EXPECT_EQ(p.ActiveEventNum, 2);
  EXPECT_EQ(p.PlayerUpgradeDataList, std::vector<int>{50001});
  EXPECT_FLOAT_EQ(p.GetAttributeGameData()->CurSpeed, 5.5f);
  auto& orders = p.GetProduceDataGameDataList(BUILDING_TYPE::IRON_HOUSE);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0]->ItemId(), kPlank);
  EXPECT_EQ(orders[0]->TargetProduceNum, 4);
  EXPECT_EQ(p.ProducedItemIdList(), (std::vector<int>{kPlank, kAxe}));
  EXPECT_EQ(p.ClickedItemIdList(), std::vector<int>{kAxe});
  ASSERT_EQ(p.MailBoxDataList.size(), 2u);
  EXPECT_EQ(*p.MailBoxDataList[0]->ItemNumList, (std::vector<int>{1, 3}));
  EXPECT_TRUE(p.MailBoxDataList[0]->IsCanDelete);
  // A mail without items comes back with no list at all, not with an empty one.
  EXPECT_FALSE(p.MailBoxDataList[1]->ItemIdList);
  EXPECT_FALSE(p.MailBoxDataList[1]->IsCanDelete);
  EXPECT_EQ(p.MailBoxDataList[1]->ReceiveTime, p.MailBoxDataList[0]->ReceiveTime + 1) << "two mails in one frame";
  EXPECT_EQ(mGame->CurGameProcess, 4);
  EXPECT_EQ(mGame->CurDayTime, 3);
  EXPECT_EQ(p.LocationData().CurChooseMapId(), 1);
  EXPECT_EQ(p.LocationData().TargetChooseMapId(), 2);
  EXPECT_EQ(p.LocationData().MovingStartTime, tripStart);
  EXPECT_EQ(p.LocationData().EventDataList().size(), 3u) << "216 s of walking draws the most events";
  EXPECT_EQ(p.ArrivedChooseMapIdList(), std::vector<int>{1});
  EXPECT_EQ(p.ShowChooseMapIdList(), (std::vector<int>{1, 2, 3}));
}

TEST_F(SaveStoreTest, TheWipeAfterDeathKeepsExactlyWhatARunDoesNotOwn) {
  // What a run owns and loses on death. The NPC record of scene 600000 is in this list, although
  // the item record of the same scene can survive.
  const std::vector<std::string> dropped = {"EquipPack",
                                            "BackPack",
                                            "ProduceData2004",
                                            "ProduceData2003",
                                            "HP",
                                            "Thirsty",
                                            "Hungry",
                                            "Energy",
                                            "LastEnergyTime",
                                            "Poison",
                                            "Sick",
                                            "Cold",
                                            "GameProcessID",
                                            "GameDayTime",
                                            "Location",
                                            "ArrivedMapId",
                                            "ChooseMapGameData",
                                            "KillZombie",
                                            "ActiveEvent",
                                            "Task",
                                            "TaskVal",
                                            "ProducedItem",
                                            "ClickedItem",
                                            "MailData",
                                            "SceneNpcData_600000",
                                            "SceneNpcData_1000",
                                            "SceneItemData_1000",
                                            "SceneEnterCount_1000"};
  const std::vector<std::string> kept = {
      "StoreHouse0", "StoreHouse1",       "StoreHouseNum", "RelifeTimes",      "Level",         "Exp",    "Gold",
      "Diamond",     "PlayerUpgradeData", "SettingData",   "IsTutorialFinish", "ShopSaleState", "GameId", "FoodId",
      "FoodNum",     "FoodTimeTick",      "EventList",     "LastLoginDay"};
  // These scene records hang on the tutorial: they are wiped before it is finished and kept
  // afterwards.
  const std::vector<std::string> homes = {"SceneItemData_600000", "SceneEnterCount_600000", "SceneItemData_600001"};
  for (bool tutorialDone : {false, true}) {
    SCOPED_TRACE(tutorialDone ? "after the start tutorial" : "before the start tutorial");
    // The keys are filled again in each round because the previous wipe removed some of them. The
    // value "1" has no meaning here, since the checks look at presence alone.
    for (auto* list : {&dropped, &kept, &homes})
      for (auto& key : *list) mPrefs->SetString(key, "1");
    mGame->TutorialFinishState = tutorialDone ? 1 : 0;
    LocalDataSaveManager::ClearNewGameData();
    // The wipe also loads a new run, so these checks show as well that the load does not write the
    // dropped keys back.
    for (auto& key : dropped) EXPECT_FALSE(mPrefs->HasKey(key)) << key;
    for (auto& key : kept) EXPECT_TRUE(mPrefs->HasKey(key)) << key;
    for (auto& key : homes) EXPECT_EQ(mPrefs->HasKey(key), tutorialDone) << key;
  }
  EXPECT_EQ(Player().CurTaskId(), 70001) << "the wipe loads the run afresh";
}

TEST_F(SaveStoreTest, EnergyOrdersAndTripsGoOnWhileTheGameIsClosedAndSurviveAClockSetBack) {
  LocalDataSaveManager::LoadPlayerData();
  Player().SetEnergy(40);
  Player().SetLastAddEnergyTimeTick(TimeTools::GetCurSystemTimeTicks());
  Player()
      .GetProduceDataGameDataList(BUILDING_TYPE::ITEM_HOUSE)
      .push_back(std::make_shared<ProduceDataGameData>(kPlank, 5, TimeTools::GetCurSystemTimeTicks()));
  Player().LocationData().StartWalkMove(2);
  // The later checks depend on this length: 100 seconds leave the trip under way, and 400 finish
  // it.
  ASSERT_EQ(Player().LocationData().NeedTime(), 216);
  LocalDataSaveManager::ExitGameMapSaveData();

  Restart();
  SkipWall(100);
  LocalDataSaveManager::LoadPlayerData();
  EXPECT_NEAR(Player().LocationData().GetMovePercent(), 100.0f / 216.0f, 0.01f) << "closed time counts";
  // Sixty steps make one second of play, which moves the trip from 100 to 101 of its 216 seconds.
  Steps(60);
  EXPECT_NEAR(Player().LocationData().GetMovePercent(), 101.0f / 216.0f, 0.01f);

  Restart();
  // Nothing was saved since the first exit, so this adds to the earlier jump: about 400 seconds
  // have passed since the stored stamps. That pays 2 energy at 150 seconds each, finishes 5 planks
  // at 10 seconds each and ends the trip.
  SkipWall(300);
  LocalDataSaveManager::LoadPlayerData();
  Player().UpdateEnergy();
  EXPECT_EQ(Player().Energy(), 42);
  auto order = Player().GetProduceDataGameDataList(BUILDING_TYPE::ITEM_HOUSE)[0];
  EXPECT_EQ(order->GetCurProduceNum(), 5);
  EXPECT_EQ(Player().LocationData().GetMovePercent(), 1.0f);
  EXPECT_EQ(Player().LocationData().CurChooseMapId(), 2) << "arrived";
  LocalDataSaveManager::ExitGameMapSaveData();

  // The clock goes back an hour: nothing is lost, nothing runs backwards, and all goes on once time catches up.
  Restart();
  // The saved stamps now lie in the future. Energy must not drop, and the order must report 0
  // finished planks, not a negative number, while keeping its target of 5.
  SkipWall(-3600);
  LocalDataSaveManager::LoadPlayerData();
  Player().UpdateEnergy();
  EXPECT_EQ(Player().Energy(), 42);
  order = Player().GetProduceDataGameDataList(BUILDING_TYPE::ITEM_HOUSE)[0];
  EXPECT_EQ(order->GetCurProduceNum(), 0);
  EXPECT_EQ(order->TargetProduceNum, 5);
  LocalDataSaveManager::ExitGameMapSaveData();
  Restart();
  // Undoes the hour and adds 150 seconds. About 100 seconds were left over from the last energy
  // payment, so roughly 250 are now on the clock: one more point, 43, and not two.
  SkipWall(3600 + 150);
  LocalDataSaveManager::LoadPlayerData();
  Player().UpdateEnergy();
  EXPECT_EQ(Player().Energy(), 43);
  EXPECT_EQ(Player().GetProduceDataGameDataList(BUILDING_TYPE::ITEM_HOUSE)[0]->GetCurProduceNum(), 5);
}

// The camp's generator starts empty on a first start, keeps its count and clock over a restart, and fills on while
// the game is closed; a restart alone never fills it.
TEST_F(SaveStoreTest, TheFoodGeneratorStartsEmptyAndKeepsItsClockAcrossARestart) {
  LocalDataSaveManager::LoadPlayerData();
  Steps(1);
  Player().FoodData().UpdateFoodInfo();
  EXPECT_EQ(Player().FoodData().CurFoodNum(), 0) << "a first start starts the clock instead of filling";
  // At 60 seconds a unit, 130 give 2 and leave 10 towards the third. The 50 seconds of closed time
  // further down complete it.
  SkipWall(130);
  Player().FoodData().UpdateFoodInfo();
  ASSERT_EQ(Player().FoodData().CurFoodNum(), 2);
  LocalDataSaveManager::ExitGameMapSaveData();

  Restart();
  LocalDataSaveManager::LoadPlayerData();
  Steps(1);
  Player().FoodData().UpdateFoodInfo();
  EXPECT_EQ(Player().FoodData().CurFoodNum(), 2) << "a restart neither loses nor fills";
  EXPECT_EQ(Player().FoodData().CurFoodId(), 6001);
  LocalDataSaveManager::ExitGameMapSaveData();

  Restart();
  SkipWall(50);
  LocalDataSaveManager::LoadPlayerData();
  Steps(1);
  Player().FoodData().UpdateFoodInfo();
  EXPECT_EQ(Player().FoodData().CurFoodNum(), 3) << "the unit under way kept its 10 s while the game was closed";
}

// One damaged key at a time: the load goes on, and the next save loses at most what that key held.
TEST_F(SaveStoreTest, ADamagedKeyLosesAtMostItsOwnRecord) {
  // Lists are repaired entry by entry. A mail with one unreadable count loses that pair and keeps
  // the other, so 100012:x,1001:2 is written back as 1001:2, and ids without a table row, such as
  // map 31337, are dropped.
  struct Damage {
    std::string key;
    std::string value;     // written as text over the saved value
    std::string expected;  // what the next save writes there; "?" when anything goes
  };
  // In the backpack row, x_y is no number, cell 99 lies outside the pack and item 424242 has no
  // row, so these entries go. The 999 wood are cut to the stack limit of 10. The id 4294968297 is
  // 2^32 + 1001 and would turn into wood if it were narrowed to 32 bits before the range check, so
  // it has to be refused.
  const std::vector<Damage> cases = {
      {"BackPack", "0_100012_1_20;x_y;3_1001_5_0;99_1001_1_0;4_424242_1_0;5_1001_999_0;6_4294968297_2_0",
       "0_100012_1_20;3_1001_5_0;5_1001_10_0"},
      {"EquipPack", "3_3001_1_0;garbage", "3_3001_1_0"},
      {"StoreHouse1", "4_1001_9_0;4_", "4_1001_9_0"},
      {"StoreHouseNum", "many", "?"},
      {"ProduceData2004", "5001_4_123;zz;777_1_1", "5001_4_123"},
      {"MailData", "1_5_1_1_1_100012:1,1001:3;garbage;6_7_1_0_0;1_8_1_1_1_100012:x,1001:2",
       "1_5_1_1_1_100012:1,1001:3;6_7_1_0_0;1_8_1_1_1_1001:2"},
      {"Location", "1_2_x", "?"},
      {"Location", "55_56_0_0_1_0_0_0", "?"},
      {"EventList", "a;b", "?"},
      {"ArrivedMapId", "1;x;2;31337", "1;2"},
      {"ProduceData2004", "5001_4_123;4294972297_1_1", "5001_4_123"},  // 2^32 above a real id
      {"PlayerUpgradeData", "50001;q;99999", "50001"},
      {"LastEnergyTime", "soon", "?"},
      {"HP", "lots", "?"},
      {"Level", "top", "?"},
      {"SettingData", "1_x", "?"},
      {"ProducedItem", "5001;;x;424242", "5001"},
      {"GameDayTime", "noon", "?"},
  };
  SaveRichPlayer();
  // The baseline is taken after one undamaged load and save. Whatever a plain round trip changes
  // is then already in it, and a later difference comes from the damage alone.
  Restart();
  LocalDataSaveManager::LoadPlayerData();
  SaveEverything();
  auto baseline = Snapshot();
  for (auto& damage : cases) {
    SCOPED_TRACE(damage.key + " = " + damage.value);
    // Starting from the baseline each time keeps the damage of one case from reaching the next.
    Restore(baseline);
    mPrefs->SetString(damage.key, damage.value);
    Restart();
    // The capture has to exist before the load, which is when a bad record is reported.
    LogCapture log;
    LocalDataSaveManager::LoadPlayerData();
    // Cases marked "?" need not log anything. The others must report the bad record as well as
    // repair it.
    EXPECT_TRUE(log.AnyStartsWith("Bad saved record :: ") || damage.expected == "?");
    SaveEverything();
    auto after = Snapshot();
    for (auto& [key, value] : baseline) {
      // The trip's events belong to the trip: they go with a lost location.
      bool sameRecord = key == damage.key || (damage.key == "Location" && key == "EventList");
      if (!sameRecord) {
        // This is the heart of the test: the keys next to the damaged one have to be written back
        // exactly as before. A loader that gave up at the first bad record would fail here.
        EXPECT_EQ(after[key], value) << key;
      }
    }
    if (damage.expected != "?") {
      EXPECT_EQ(mPrefs->GetString(damage.key), damage.expected);
    }
  }
  Restore(baseline);
  // Nodes 55 and 56 do not exist. The record reads as numbers throughout, so it is the lookup of
  // the nodes that has to catch it, and the trip is given up.
  mPrefs->SetString("Location", "55_56_0_0_1_0_0_0");
  Restart();
  LocalDataSaveManager::LoadPlayerData();
  EXPECT_EQ(Player().LocationData().CurChooseMapId(), 1) << "an unknown node becomes the start";
  EXPECT_FALSE(Player().LocationData().IsMoving());
}

TEST_F(SaveStoreTest, MapObjectsAndNpcsAreSavedInTenthsAndNpcsWhereTheyWereBorn) {
  auto manager = std::make_shared<SceneManager>();
  // The map chosen here supplies the 1000 at the end of the scene keys checked below.
  manager->CurMapData = DataManager::GetMapDataById(1000);
  manager->SceneEnterCount = 3;
  mGame->SetCurSceneManager(manager);
  auto place = [&](int id, int hp, engine::Vec3 pos, float yaw) {
    auto* obj = World().CreateObject("obj")->AddComponent<SceneItemObj>();
    auto data = std::make_shared<SceneItemGameData>();
    data->SetItemData(DataManager::GetSceneItemDataById(id));
    data->SetHP(hp);
    data->Pos = pos;
    data->AnglesY = yaw;
    // Marks the object for saving. The flag is also expected to be set on records read back, so
    // that a restored object is saved again on the next exit.
    data->IsNeedSave = true;
    obj->Reset(data);
    manager->CurSceneItemObjList.emplace_back(obj);
  };
  // Positions are stored as whole tenths and the angle as it is: 12.345 becomes 123, 3 becomes 30
  // and -4.56 becomes -46.
  place(10, 40, {12.345f, 3.0f, -4.56f}, 90.0f);
  place(2010, 200, {1, 0, 1}, 0.0f);  // an opened box
  // One point below the opened box's 200, this one still counts as closed and stays in the record.
  place(2010, 199, {2, 0, 2}, 0.0f);
  auto npc = [&](int hp) {
    auto* ctl = World().CreateObject("npc")->AddComponent<NPCCtl>();
    ctl->CurNpcData = DataManager::GetNpcDataById(1);
    ctl->SetAttributeGameData(std::make_shared<AttributeGameData>());
    ctl->GetAttributeGameData()->SetMaxHp(100);
    ctl->GetAttributeGameData()->SetCurHp(hp);
    // Tenths are rounded down, not to the nearest and not towards zero: 5.55 gives 55 and -1.01
    // gives -11.
    ctl->BornPos = {5.55f, 0.0f, -1.01f};
    // Moved well away from its birthplace, so a save that used the current position would write
    // 400 and not 55.
    ctl->GetObject().SetPosition({40, 0, 40});
    ctl->IsNeedSave = true;
    manager->CurSceneNpcList.emplace_back(ctl);
    return ctl;
  };
  npc(30);
  // An NPC without health is left out as long as another one lives, so the record holds a single
  // entry.
  NPCCtl* second = npc(0);
  LocalDataSaveManager::SetSceneInfoData();
  LocalDataSaveManager::SetSceneEnterCount();
  EXPECT_EQ(mPrefs->GetString("SceneItemData_1000"), "10_40_123_30_-46_90;2010_199_20_0_20_0");
  EXPECT_EQ(mPrefs->GetString("SceneNpcData_1000"), "1_30_55_-11");
  EXPECT_EQ(LocalDataSaveManager::GetSceneEnterCount(1000), 3);

  auto items = LocalDataSaveManager::GetSceneItemData(1000);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 2u);
  // Reading divides by ten again, so 12.345 comes back as 12.3: positions are exact to a tenth and
  // no further.
  EXPECT_FLOAT_EQ((*items)[0]->Pos.x, 12.3f);
  EXPECT_FLOAT_EQ((*items)[0]->Pos.z, -4.6f);
  EXPECT_TRUE((*items)[0]->IsNeedSave);
  auto npcs = LocalDataSaveManager::GetSceneNpcData(1000);
  ASSERT_EQ(npcs->size(), 1u);
  // The NPC record holds id, health, x and z. Height therefore comes back as 0, and the facing is
  // not stored, so the test can ask no more than that it lies from 0 up to, but not including,
  // 360.
  EXPECT_FLOAT_EQ((*npcs)[0].Pos.y, 0.0f);
  EXPECT_GE((*npcs)[0].Angle.y, 0.0f);
  EXPECT_LT((*npcs)[0].Angle.y, 360.0f);

  // Everyone dead on leaving: the record of the entry stays, so they come back.
  manager->CurSceneNpcList.front()->GetAttributeGameData()->SetCurHp(0);
  (void)second;
  // With nobody alive, the save leaves the old text untouched and does not write an empty record.
  LocalDataSaveManager::SetSceneNpcData();
  EXPECT_EQ(mPrefs->GetString("SceneNpcData_1000"), "1_30_55_-11");
  // A map without a record gives no list at all, which callers can tell apart from a map whose
  // list is empty.
  EXPECT_FALSE(LocalDataSaveManager::GetSceneItemData(600001));
}

}  // namespace

namespace {

// The settings record read field by field: a damaged sensitivity falls back to normal, a short record keeps the
// effects switch, and a bad field stops the read where it stands.
TEST_F(SaveStoreTest, TheSettingsRecordKeepsTheSensitivityInRangeAndStopsAtABadField) {
  // The members follow the order of the record's fields: music, sound effects, notifications,
  // sensitivity, effects.
  struct Case {
    std::string record;
    bool music, sfx, notification;
    int sensitivity;
    bool effects;
  };
  // Sensitivity accepts 0 to 2, so 5 and -1 end up as 1. In the last row the first two fields are
  // applied before the x stops the read, and the 2 and the 0 behind it are not taken over.
  const std::vector<Case> cases = {
      {"1_0_1_2", true, false, true, 2, true},  // four fields: effects left as they were (on)
      {"0_1_0_0_0", false, true, false, 0, false},
      {"1_1_1_5_1", true, true, true, 1, true},  // no such sensitivity
      {"1_1_1_-1_1", true, true, true, 1, true},
      {"0_0_x_2_0", false, false, true, 1, true},  // stops at the third field
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.record);
    // The settings are static and would carry over from the previous case. Presetting them also
    // makes an unread field visible, because it keeps the value given here.
    GameSettingData::IsBGMEnable = GameSettingData::IsSFXEnable = true;
    GameSettingData::IsNotificationEnable = GameSettingData::IsEffectOn = true;
    GameSettingData::SensitiveVal = 1;
    mPrefs->SetString("SettingData", c.record);
    LocalDataSaveManager::GetSettingData();
    EXPECT_EQ(GameSettingData::IsBGMEnable, c.music);
    EXPECT_EQ(GameSettingData::IsSFXEnable, c.sfx);
    EXPECT_EQ(GameSettingData::IsNotificationEnable, c.notification);
    EXPECT_EQ(GameSettingData::SensitiveVal, c.sensitivity);
    EXPECT_EQ(GameSettingData::IsEffectOn, c.effects);
  }
}

TEST_F(SaveStoreTest, StoredCountsOutOfRangeAreHeldWithinIt) {
  // Negative counts are raised to 0 on loading, as the checks below show, so the rest of the game
  // does not meet them.
  for (const char* key :
       {"GameProcessID", "GameDayTime", "Gold", "Diamond", "RelifeTimes", "KillZombie", "ActiveEvent"})
    mPrefs->SetInt(key, -4);
  // Far beyond the last level, so the load has to bring it down to the maximum.
  mPrefs->SetInt("Level", 9999);
  mPrefs->SetInt("StoreHouseNum", -4);
  mPrefs->SetString("Location", "1_1_0_0_1_0_99_-2147483648");  // the last bonus place's entry, at the smallest int
  LocalDataSaveManager::LoadPlayerData();
  EXPECT_EQ(Player().StoreHouseContainerNum(), 1) << "the first page is always there";
  EXPECT_EQ(mGame->CurGameProcess, 0);
  EXPECT_EQ(mGame->CurDayTime, 0);
  EXPECT_EQ(Player().Gold(), 0);
  EXPECT_EQ(Player().Diamond(), 0);
  EXPECT_EQ(Player().RelifeTimes(), 0);
  EXPECT_EQ(Player().KillZombieNum, 0);
  EXPECT_EQ(Player().ActiveEventNum, 0);
  EXPECT_EQ(Player().Level(), GameDefine::MaxLevel);
  EXPECT_EQ(Player().LocationData().LastBonusMapShowTime, 0);
  std::vector<int> shown{1};
  // No result is checked, as finishing is enough. Subtracting the smallest int would overflow,
  // which the 0 checked above prevents.
  LocalDataSaveManager::GetShowMapGameDataList(shown);  // counts entries since that bonus place
}

TEST_F(SaveStoreTest, AMailWithItemsButNoCountsIsWrittenAsAMailWithoutItems) {
  // Starts from an empty list so that the stored text holds this one mail and can be compared
  // whole.
  Player().MailBoxDataList.clear();
  Player().MailBoxDataList.push_back(
      std::make_shared<MailGameData>(1, std::vector<int>{kWood}, std::nullopt, true, 5, true));
  LocalDataSaveManager::SetMailData();
  // The text id 1 and the receive time 5 come first. The closing 0 says that no items follow, so
  // the wood without a count is not written.
  EXPECT_EQ(mPrefs->GetString("MailData"), "1_5_1_1_0");
}

}  // namespace
