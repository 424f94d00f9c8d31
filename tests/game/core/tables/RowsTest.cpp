/*
 * Checks what the game's row types make of their raw cells: packed lists, scaled units, optional
 * values and defaults. Each test reads rows mostly through DataManager, which loads a table and
 * shares its rows with every caller, so a change to a row is seen on the next lookup. SetUp writes
 * the same small tables for each test, since the cache may outlive the test that filled it. Log
 * line counts show how often a malformed cell is reported.
 */
#include "game/core/tables/ActionData.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/DataReader.h"
#include "game/core/tables/DropData.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/EventData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/LoadingTipsData.h"
#include "game/core/tables/MapBlockData.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/ShopData.h"
#include "game/core/tables/SoundData.h"
#include "game/core/tables/TextData.h"
#include "game/core/tables/WeatherEffectData.h"
#include "game/state/MapBlockGameData.h"
#include "tests/game/core/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

/// The cache is process-wide, so every test here writes the same small tables.
class RowsTest : public testing_support::EngineFixture {
 protected:
  // The content must be written before the first lookup, as a table already cached is not read
  // again here. Changing a cell affects each test that reads that table.
  void SetUp() override {
    EngineFixture::SetUp();
    WriteContent("Data/ItemData.csv",
                 "*,ID,ItemName,Stack,Resource\n"
                 "*,1001,#{5001},20,\n"
                 "*,1004,Stone,,\n"
                 "*,2001,Axe,1,1001_2;1004_1\n"
                 "*,2002,Spear,1,1001_2;oops;1004_x;1004_1;\n");
    WriteContent("Data/EquipData.csv",
                 "*,ID,EffectVal,AttackInterval,AtkDis,WeaponType\n*,3001,3_20;8_5,15,25,4\n"
                 "*,3002,15,,,1\n*,3003,,,,0\n");
    WriteContent("Data/DropData.csv",
                 "*,ID,DropNum,itemid1,imin1,imax1,itemdrop1,equv1,itemid2,imin2,itemid3,itemid4,imin4,itemdrop4\n"
                 "*,50,2,1001,1,3,40,0,1004,2,-1,2001,1,10\n");
    // The cells are quoted because each id and its number are parted by a comma, which would
    // otherwise end the cell.
    WriteContent("Data/MapBlockData.csv", "*,ID,BlockData\n*,7,\"20001,3;20002,1\"\n*,8,\"20003,1,9;20004,2\"\n");
    WriteContent("Data/MapData.csv",
                 "*,ID,MapSizeX,MapSizeY,BlockNum,MapResource,StartPos,StartAngle,TargetPosItem,PosMonster,"
                 "TargetPosMonster\n"
                 "*,600000,2000,1000,10,1_1_7;3_2_8,105;20;-310,0;90;0,1001_150_-40_90;1002_0_0;bad_1,,7_10_20\n");
    WriteContent("Data/ChooseMapData.csv",
                 "*,ID,PosX,PosZ,Scale,LinkMap,UnlockItem\n*,1,125,-40,150,2;3,\n*,2,,,,,1001_2\n");
    WriteContent("Data/WeatherEffectData.csv", "*,ID,FogColor,LightColor\n*,5,128_64_0,255_255_255\n*,6,12_x,\n");
    WriteContent("Data/ActionData.csv", "*,ID,AnimWrapMode\n*,Npc_Wolf_Attack,7\n*,Idle,1\n");
    WriteContent("Data/EventData.csv", "*,ID,Yes_Info1,Yes_Eff1,Yes_Chance1,Yes_Chance2\n*,4,Eat,5,30,\n");
    WriteContent("Data/ShopData.csv", "*,ID,Type,Item_Id,Mail_Id\n*,401,6,999003_500,\n*,402,5,,3\n*,403,6,1001_1,\n");
    WriteContent("Data/NpcData.csv", "*,ID,SkillGroup\n*,1,\n");
    WriteContent("Data/TextData.csv", "*,ID,English_Text\n*,1,Too heavy\n");
    WriteContent("Data/LoadingTipsData.csv", "*,ID,TIPS,title\n*,1,Eat before you travel,Food\n");
  }
};

// An entry is an id and a count joined by "_". 1004_x is dropped whole: keeping its id without a
// count would shift the counts of the entries after it.
TEST_F(RowsTest, RecipesSkipMalformedEntriesWholeAndKeepTheirListsParallel) {
  auto axe = DataManager::GetItemDataById(2001);
  ASSERT_NE(axe, nullptr);
  EXPECT_EQ(axe->ResourceIdList(), (std::vector<int>{1001, 1004}));
  EXPECT_EQ(axe->ResourceNumList(), (std::vector<int>{2, 1}));
  ASSERT_EQ(axe->ResourceItemDataList().size(), 2u);
  EXPECT_EQ(axe->ResourceItemDataList()[1]->ID, 1004);
  EXPECT_EQ(DataManager::GetItemDataById(1004)->Stack, 1) << "a blank cell keeps the default";
  EXPECT_TRUE(DataManager::GetItemDataById(1001)->ResourceIdList().empty());

  // Opened before the row is first asked for. Both lists are read, yet each bad entry is logged
  // once, so the cell is parsed only one time.
  LogCapture log;
  auto spear = DataManager::GetItemDataById(2002);
  EXPECT_EQ(spear->ResourceIdList(), (std::vector<int>{1001, 1004}));
  EXPECT_EQ(spear->ResourceNumList(), (std::vector<int>{2, 1}));
  EXPECT_EQ(log.Lines().size(), 3u) << "oops, 1004_x and the empty entry after the trailing ';'";
  EXPECT_TRUE(log.AnyStartsWith("error list ItemData 2002 Resource"));
}

TEST_F(RowsTest, EquipmentAndDropRowsConvertTheirUnits) {
  auto bomb = DataManager::GetEquipDataById(3001);
  ASSERT_EQ(bomb->FoodEffectVal().size(), 2u);
  // The cell 3_20;8_5 holds pairs of attribute and amount: 3 becomes HP_VALUE with 20, and 8
  // becomes COLD_LIMIT with 5.
  EXPECT_EQ(bomb->FoodEffectVal()[0], std::make_pair(ATTRIBUTE_TYPE::HP_VALUE, 20));
  EXPECT_EQ(bomb->FoodEffectVal()[1], std::make_pair(ATTRIBUTE_TYPE::COLD_LIMIT, 5));
  // Interval and distance are stored in tenths: 15 becomes 1.5 s and 25 becomes 2.5 m.
  EXPECT_FLOAT_EQ(bomb->AttackIntervalS(), 1.5f);
  EXPECT_FLOAT_EQ(bomb->AtkDisMeter(), 2.5f);
  EXPECT_FALSE(bomb->IsGunWeapon());
  EXPECT_TRUE(DataManager::GetEquipDataById(3002)->IsGunWeapon());
  // The same EffectVal column is read here as one plain number, and a blank cell counts as 0.
  EXPECT_EQ(DataManager::GetEquipDataById(3002)->ColdDefVal(), 15);
  EXPECT_EQ(DataManager::GetEquipDataById(3003)->ColdDefVal(), 0);

  // The numbered slots are packed into parallel lists. Slot 3 has id -1 and is left out of each
  // list, so slot 4 moves to index 2. Slots 2 and 4 have no maximum and read 0 there.
  auto drop = DataManager::GetDropDataById(50);
  EXPECT_EQ(drop->ItemIdList(), (std::vector<int>{1001, 1004, 2001})) << "slot 3 is empty";
  EXPECT_EQ(drop->MinNumList(), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(drop->MaxNumList(), (std::vector<int>{3, 0, 0}));
  EXPECT_EQ(drop->DropPercentList(), (std::vector<int>{40, 0, 10}));
  EXPECT_EQ(drop->EquvList().size(), 3u);
}

TEST_F(RowsTest, MapRowsParseEachGroupOnceAndKeepTheDrawnYaw) {
  auto map = DataManager::GetMapDataById(600000);
  ASSERT_NE(map, nullptr);
  // 2000 divided by 10 blocks gives 200, which is 20 m, as sizes are in tenths of a metre.
  EXPECT_EQ(map->BlockSizeX(), 200);
  EXPECT_EQ(map->BlockSizeXMeter(), 20);
  // The map is centred on the origin, so half its width is added first: (-3.25 + 100) / 20 is 4.8,
  // which is block 4, and 0 falls in block 5.
  EXPECT_EQ(map->GetBlockX(-3.25f), 4);
  EXPECT_EQ(map->GetBlockX(0.0f), 5);
  EXPECT_EQ(map->GetBlockY(0.0f), 5);

  const auto& blocks = map->ResourceBlockGameData();
  ASSERT_TRUE(blocks.has_value());
  ASSERT_EQ(blocks->size(), 2u);
  // The cell counts blocks from 1 and the game data from 0, so 3_2_8 becomes X 2 and Y 1 with
  // block row 8.
  EXPECT_EQ((*blocks)[1]->X, 2);
  EXPECT_EQ((*blocks)[1]->Y, 1);
  EXPECT_EQ((*blocks)[0]->BolckData->ID, 7);
  EXPECT_EQ((*blocks)[0]->BolckData->BlockDataIdList(), (std::vector<int>{20001, 20002}));
  EXPECT_EQ((*blocks)[0]->BolckData->BlockDataNumList(), (std::vector<int>{3, 1}));
  EXPECT_EQ((*blocks)[1]->BolckData->BlockDataIdList(), (std::vector<int>{20004})) << "20003,1,9 is skipped";
  EXPECT_FALSE(map->MonsterBlockGameData().has_value());

  // Positions are in tenths, so 105;20;-310 becomes 10.5, 2, -31. Angles are taken as they are.
  EXPECT_EQ(map->PlayerPos(), engine::Vec3(10.5f, 2.0f, -31.0f));
  EXPECT_EQ(map->PlayerAngle(), engine::Vec3(0.0f, 90.0f, 0.0f));

  LogCapture log;
  // 1001_150_-40_90 is id, x, z and yaw: the point (15, 0, -4) turned by 90. 1002_0_0 has no yaw,
  // so one is drawn from 0 to 359.
  EXPECT_EQ(*map->TargetPosItemIdList(), (std::vector<int>{1001, 1002}));
  EXPECT_EQ(*map->TargetPosItemPosList(), (std::vector<engine::Vec3>{{15, 0, -4}, {0, 0, 0}}));
  auto yaws = *map->TargetPosItemAngleList();
  ASSERT_EQ(yaws.size(), 2u);
  EXPECT_EQ(yaws[0], 90);
  EXPECT_GE(yaws[1], 0);
  EXPECT_LT(yaws[1], 360);
  // Fetched anew, the list still holds the drawn yaw. Drawing on each read would turn the item
  // between two callers.
  EXPECT_EQ(*DataManager::GetMapDataById(600000)->TargetPosItemAngleList(), yaws) << "the row is shared and kept";
  EXPECT_EQ(log.Lines().size(), 1u) << "the record bad_1 is skipped with one line";

  EXPECT_EQ(*map->TargetPosMonsterPosList(), (std::vector<engine::Vec3>{{1, 0, 2}}));
  // Without a cell the id lists have no value, while the angle list below has one and is empty, so
  // a test for a value is not enough there.
  EXPECT_FALSE(map->FlashPosMonsterIdList().has_value());
  EXPECT_FALSE(map->FlashPosItemIdList().has_value());
  ASSERT_TRUE(map->FlashPosItemAngleList().has_value());
  EXPECT_TRUE(map->FlashPosItemAngleList()->empty());

  map->LoadingPic = "loading1";
  EXPECT_EQ(DataManager::GetMapDataById(600000)->LoadingPic, "loading1") << "rows are written in place";
}

// Map positions are in tenths and the scale in hundredths: 125 becomes 12.5 and 150 becomes 1.5.
// Blank link and unlock cells give no value rather than an empty list.
TEST_F(RowsTest, WorldMapWeatherAndActionRows) {
  auto home = DataManager::GetChooseMapDataById(1);
  EXPECT_EQ(home->V3Pos(), engine::Vec3(12.5f, 0.0f, -4.0f));
  EXPECT_FLOAT_EQ(home->ModelScale(), 1.5f);
  EXPECT_FLOAT_EQ(home->WalkParamF(), 1.0f);
  EXPECT_EQ(*home->LinkMapList(), (std::vector<int>{2, 3}));
  EXPECT_FALSE(home->UnlockItemIdList().has_value());
  auto second = DataManager::GetChooseMapDataById(2);
  EXPECT_FALSE(second->LinkMapList().has_value());
  EXPECT_EQ(*second->UnlockItemNumList(), (std::vector<int>{2}));
  EXPECT_EQ(DataManager::GetAllChooseMapId(), (std::vector<int>{1, 2}));

  auto night = DataManager::GetWeatherEffectDataByType(WEATHER_TYPE::NIGHT_SUN);
  // Colour parts are divided by 256, not 255: 128 gives exactly 0.5, and 255 stays just below 1.
  EXPECT_EQ(night->CFogColor(), engine::Color(0.5f, 0.25f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(night->CLightColor().r, 0.99609375f);
  LogCapture log;
  // The unreadable second part and the absent third both become 0, and the cell costs one log
  // line.
  EXPECT_EQ(DataManager::GetWeatherEffectDataById(6)->CFogColor(), engine::Color(12 / 256.0f, 0, 0, 1));
  EXPECT_EQ(log.Lines().size(), 1u);

  auto attack = DataManager::GetActionDataByName("Npc_Wolf_Attack");
  EXPECT_EQ(attack->AnimationWrapMode(), ActionData::WrapMode::Once);
  EXPECT_FLOAT_EQ(attack->CrossInTimeSecond(), -0.001f);
  // The file name is the action's name without its last "_" part. Idle has no such part and gives
  // no value.
  EXPECT_EQ(attack->GetAnimaFileName(), std::optional<std::string>("Npc_Wolf"));
  EXPECT_EQ(DataManager::GetActionDataByName("Idle")->GetAnimaFileName(), std::nullopt);
  EXPECT_FALSE(DataManager::GetNpcDataById(1)->SkillList().has_value());
  EXPECT_FLOAT_EQ(DataManager::GetNpcDataById(1)->MoveSpeedMeter(), 3.0f);
}

TEST_F(RowsTest, EventsShopsAndTexts) {
  auto event = DataManager::GetEventDataById(4);
  // Both slots are kept even when blank, unlike the drop lists, so text, effect and chance share
  // an index. The chance sum counts the blank second slot as 0.
  EXPECT_EQ(event->Yes_Info(), (std::vector<std::string>{"Eat", ""}));
  EXPECT_EQ(event->Yes_Eff(), (std::vector<int>{5, 0}));
  EXPECT_EQ(event->Yes_Sum_Chance(), 30);
  EXPECT_EQ(event->No_Chance().size(), 2u);

  auto gold = DataManager::GetShopDataById(401);
  EXPECT_EQ(gold->ItemIdList(), (std::vector<int>{999003}));
  EXPECT_EQ(gold->ItemNumList(), (std::vector<int>{500}));
  // The Mail_Id cell is blank, so this is the default.
  EXPECT_EQ(gold->Mail_Id, 1);
  EXPECT_TRUE(DataManager::GetShopDataById(402)->ItemIdList().empty());
  auto* boosters = DataManager::GetShopDataListByType(SHOP_TYPE::BOOSTER);
  ASSERT_NE(boosters, nullptr);
  ASSERT_EQ(boosters->size(), 2u);
  EXPECT_EQ((*boosters)[1]->ID, 403);
  EXPECT_EQ(DataManager::GetShopDataListByType(SHOP_TYPE::BOOSTER), boosters) << "the same group each time";
  // A type without rows gives null, not an empty group.
  EXPECT_EQ(DataManager::GetShopDataListByType(SHOP_TYPE::GOLD), nullptr);

  EXPECT_EQ(DataManager::GetTextById(1), "Too heavy");
  LogCapture log;
  EXPECT_EQ(DataManager::GetTextById(2), "") << "a missing text shows as nothing";
  EXPECT_TRUE(log.Contains("No Data :: TextData :: 2"));
  EXPECT_EQ(DataManager::GetLoadingTipById(5), "");
  EXPECT_TRUE(log.Contains("No Data :: LoadingTipsData :: 5"));

  int found = 0, missing = 0;
  for (int i = 0; i < 100; ++i) {
    // Draws an id at random. Only id 1 has a row, so most draws return null, and callers must be
    // ready for that.
    auto tip = DataManager::GetLoadingTips();
    (tip ? found : missing) += 1;
    if (tip) {
      EXPECT_EQ(tip->title, "Food");
    }
  }
  EXPECT_GT(found, 0);
  EXPECT_GT(missing, found) << "ids 2 to 20 have no row";
}

// The opening check needs a process in which InitData has not run yet, as the finish flag is
// shared by the whole process.
TEST_F(RowsTest, StartUpLoadRunsOnce) {
  EXPECT_FALSE(DataManager::DataInitFinishFlag());
  auto before = DataManager::GetItemDataById(1001);  // read early, as the loading scene may
  DataManager::InitData();
  EXPECT_TRUE(DataManager::DataInitFinishFlag());
  auto after = DataManager::GetItemDataById(1001);
  // The early handle keeps its row alive, so the new row cannot sit at the same address and
  // comparing pointers is enough.
  EXPECT_NE(before, after) << "the start-up load replaces a table read early";
  DataManager::InitData();
  EXPECT_EQ(DataManager::GetItemDataById(1001), after) << "and runs only once";
  EXPECT_EQ(before->ID, 1001) << "whoever kept the early row still has it";
}

// Header names are matched by case. Both rows therefore share the key 0, the second is refused as
// a duplicate, and only the row named a remains. The table is loaded directly through DataReader,
// past the shared cache.
TEST_F(RowsTest, SoundRowsAreKeyedById) {
  WriteContent("Data/SoundData.csv", "*,ID,Name\n*,1,a\n*,2,b\n");
  LogCapture log;
  auto table = DataReader::LoadTable<int, SoundData>("SoundData", "Id");
  ASSERT_EQ(table.Size(), 1u) << "a header spelt ID binds no field, so every row has Id 0";
  EXPECT_EQ(table.Find(0)->Name, "a");
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Id Id", "SoundData", "1", "0"}));
  auto row = table.Find(0);
  // None of these has a column in the file, so the checks pin the defaults of the row type.
  EXPECT_FLOAT_EQ(row->Volume, 1.0f);
  EXPECT_FLOAT_EQ(row->FadeOutTime, 0.5f);
  EXPECT_EQ(row->CurMaxPlayingCount, 1);
}

}  // namespace
