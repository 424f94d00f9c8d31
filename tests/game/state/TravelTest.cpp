/*
 * Sends the player between map nodes and checks trip times, energy, arrival, random events and the
 * nodes on show. A test starts a trip by walking or running, moves the wall clock or steps frames,
 * then reads the progress. Restart followed by LoadPlayerData shows what the save brings back; it
 * replaces the game manager, so a value set on mGame outlives it only through the save.
 */
#include "engine/time/Random.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EventData.h"
#include "game/core/util/TimeTools.h"
#include "game/state/ChooseMapGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerLocationData.h"
#include "tests/game/state/StateFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TravelTest : public testing_support::StateFixture {
 protected:
  // The base set-up must come first: it creates mGame, which Player() goes through.
  void SetUp() override {
    StateFixture::SetUp();
    LocalDataSaveManager::LoadPlayerData();
    Player().InitPlayerInfoData();
    Player().FreshPlayerInfo();
  }
  // Fetched anew on each call, since a reference held across Restart would point into the old
  // player model.
  PlayerLocationData& Location() { return Player().LocationData(); }
};

TEST_F(TravelTest, TripsTakeLongerLaterInTheRunAndRunningCostsEnergy) {
  EXPECT_EQ(PlayerLocationData::GetMapWalkTime(1, 2), 216);
  EXPECT_EQ(PlayerLocationData::GetMapRunTime(1, 2), 36);
  EXPECT_EQ(PlayerLocationData::GetRunTimeEnergy(1, 2), 41);
  EXPECT_EQ(PlayerLocationData::GetRunTimeEnergy(96), 100);
  // Node 4 is 700 away from node 1, just like node 2, but its WalkParam is 20 instead of 10, so
  // 216 s doubles to 432 s.
  EXPECT_EQ(PlayerLocationData::GetMapWalkTime(1, 4), 432) << "the target's walk factor";
  mGame->CurDayTime = 10;
  EXPECT_EQ(PlayerLocationData::GetMapWalkTime(1, 2), 237);
  EXPECT_EQ(PlayerLocationData::GetMapRunTime(1, 2), 38);
}

TEST_F(TravelTest, AWalkSwitchedToRunningKeepsItsDoneShare) {
  Location().StartWalkMove(2);
  // Half of the 216 s walk. The run then has only the other half of its 36 s to go, hence the 18 s
  // below.
  SkipWall(108);
  ASSERT_TRUE(Location().StartRunMove(2, {0, 0, 0}, {0, 0, 0}));
  EXPECT_EQ(Player().Energy(), 95) << "a run from where the token stands: 0 m, 5 energy";
  EXPECT_EQ(Location().RemainTime(), 18);
  Steps(19 * 60);  // progress runs on real time from the switch
  EXPECT_EQ(Location().GetMovePercent(), 1.0f);
  EXPECT_EQ(Location().CurChooseMapId(), 2);
  Player().SetEnergy(10);
  EXPECT_FALSE(Location().StartRunMove(1, {}, {})) << "41 energy needed";
  EXPECT_FALSE(Location().IsMoving());

  // A clock set back after the start leaves the trip at its start, never behind it.
  Location().StartWalkMove(1);
  SkipWall(-600);
  Restart();
  LocalDataSaveManager::LoadPlayerData();
  EXPECT_EQ(Location().GetMovePercent(), 0.0f);
  EXPECT_TRUE(Location().IsMoving());
  // The first 600 s undo the clock's step back and the other 216 s are the whole walk, so the trip
  // is over by the time it is loaded.
  SkipWall(600 + 216);
  Restart();
  LocalDataSaveManager::LoadPlayerData();
  Steps(1);
  EXPECT_EQ(Location().GetMovePercent(), 1.0f);
  EXPECT_EQ(Location().CurChooseMapId(), 1);
}

// The times of a trip are worked out when it starts and again after a load, never kept from an older day.
TEST_F(TravelTest, TripTimesAreRenewedWhenATripStartsAndOnLoad) {
  Location().StartWalkMove(2);
  EXPECT_EQ(Location().NeedTime(), 216);
  Location().ArriveTarget();
  mGame->CurDayTime = 10;
  Location().StartWalkMove(1);
  EXPECT_EQ(Location().NeedTime(), 237);
  Location().ArriveTarget();

  mGame->CurDayTime = 0;
  Location().StartWalkMove(2);
  EXPECT_EQ(Location().NeedTime(), 216);
  mGame->CurDayTime = 10;
  // Saves day 10 while the trip begun on day 0 is still under way; the load then has to work out
  // 237 s rather than bring back 216 s.
  LocalDataSaveManager::SetGameProcessData();
  Restart();
  LocalDataSaveManager::LoadPlayerData();
  EXPECT_EQ(Location().TargetChooseMapId(), 2);
  EXPECT_EQ(Location().NeedTime(), 237);
}

TEST_F(TravelTest, EventsAreDrawnOncePerStepAndAtMostOneExclusiveEventATrip) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(seed);
    Restart();
    LocalDataSaveManager::LoadPlayerData();
    mGame->CurGameProcess = 1;
    Location().StartWalkMove(2);
    auto& events = Location().EventDataList();
    ASSERT_EQ(events.size(), 3u);
    int exclusive =
        static_cast<int>(std::count_if(events.begin(), events.end(), [](auto& e) { return e->EventClass == 3; }));
    EXPECT_LE(exclusive, 1) << "seed " << seed;
    Location().ArriveTarget();
    // Marks the first trip's list as partly used. A fresh draw could also hold three events, so it
    // is the index still at 1 that shows the list was kept.
    Location().SetEventIndex(1);
    Location().StartWalkMove(1);
    EXPECT_EQ(Location().EventDataList().size(), 3u) << "a second trip in the same step keeps the first's events";
    EXPECT_EQ(Location().EventIndex(), 1);
  }
}

TEST_F(TravelTest, VisitedNodesAndTheNodesOnShow) {
  Player().AddArrivedMap(1);
  EXPECT_EQ(Player().ShowChooseMapIdList(), (std::vector<int>{1, 2, 3}));
  Player().AddArrivedMap(3);
  EXPECT_EQ(Player().ShowChooseMapIdList(), (std::vector<int>{1, 2})) << "a one-time node goes once entered";
  EXPECT_EQ(mPrefs->GetString("ArrivedMapId"), "1;3");

  engine::Random::Seed(3);
  // Three weathers have a rate above 0. With the current SUN left out, only SNOW and HOT can
  // follow, however often it is drawn.
  for (int i = 0; i < 200; ++i) {
    auto weather = ChooseMapGameData::GenerateMapWeather(WEATHER_TYPE::SUN);
    EXPECT_TRUE(weather == WEATHER_TYPE::SNOW || weather == WEATHER_TYPE::HOT);
  }

  std::vector<int> ids = {1, 2, 4};
  mGame->CurGameProcess = 0;
  LocalDataSaveManager::GetShowMapGameDataList(ids);
  auto& nodes = Player().CurMapGameDataList();
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_FALSE(nodes[0]->IsNew());
  EXPECT_TRUE(nodes[1]->IsNew());
  EXPECT_TRUE(nodes[2]->IsLock()) << "an item-locked node";
  nodes[2]->SetIsLock(false);
  LocalDataSaveManager::SaveChooseMapGameDataList();
  // Emptying the list makes the next call build the nodes again, so the open lock can only come
  // from what was saved.
  Player().SetCurMapGameDataList({});
  LocalDataSaveManager::GetShowMapGameDataList(ids);
  ASSERT_EQ(Player().CurMapGameDataList().size(), 3u);
  EXPECT_FALSE(Player().CurMapGameDataList()[2]->IsLock()) << "an unlocked node stays unlocked";
}

}  // namespace
