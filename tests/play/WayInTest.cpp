// The way into the game: a new player lands on the first home map, a returning one on the title menu and from
// there in a game; on the home map hunger and thirst fall on their timers, and the map's objects stand where they
// stood when the player comes back.

#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "tests/play/PlayFixture.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace play {
namespace {

constexpr int kTitle = 998;
constexpr int kHome = 600000;
constexpr int kSecondHome = 600001;
constexpr int kToAMap = 60 * 20;          // frames a change of map may take, the loading overlays included
constexpr int kDrainStep = 20 * 60 + 30;  // just past one 20 s step of hunger and thirst

class WayInTest : public PlayFixture {
 protected:
  /// Waits for the title menu and taps its button once it takes a touch; false (and failed) when either never comes.
  bool ThroughTitleMenu() {
    if (!Until([&] { return OnMap(kTitle); }, kToAMap, "the title menu")) return false;
    bool ready = Until([&] { return Touchable("Main"); }, kToAMap, "the title menu's button");
    if (ready) Tap("Main");
    return ready;
  }

  using Placed = std::set<std::tuple<int, int, int>>;  // id and tenths of a metre of x and z

  /// The map's fixed points, as its table lists them.
  Placed TablePoints(int mapId) {
    auto row = DataManager::GetMapDataById(mapId);
    const auto& ids = *row->TargetPosItemIdList();
    const auto& positions = *row->TargetPosItemPosList();
    Placed points;
    for (size_t i = 0; i < ids.size(); ++i)
      points.emplace(ids[i], static_cast<int>(std::lround(positions[i].x * 10)),
                     static_cast<int>(std::lround(positions[i].z * 10)));
    return points;
  }

  /// The fixed points at which an object of the point's kind stands now.
  Placed StandingAtTablePoints(int mapId) {
    Placed table = TablePoints(mapId);
    Placed found;
    auto state = State();
    for (auto& object : state["objects"]) {
      std::tuple<int, int, int> at{object["id"].get<int>(),
                                   static_cast<int>(std::lround(object["pos"][0].get<float>() * 10)),
                                   static_cast<int>(std::lround(object["pos"][2].get<float>() * 10))};
      if (table.count(at)) found.insert(at);
    }
    return found;
  }
};

TEST_F(WayInTest, ANewPlayerLandsOnTheFirstHomeMap) {
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kHome); }, kToAMap, "the first home map"));
  auto state = State();
  for (const char* key : {"map", "timeScale", "tutorialStep", "windows", "gold", "diamonds", "cameraYaw", "player",
                          "backpack", "equipment", "objects", "npcs", "errors"})
    EXPECT_TRUE(state.contains(key)) << key;
  ASSERT_FALSE(state["player"].is_null());
  EXPECT_EQ(state["player"]["pos"].size(), 3u);
  EXPECT_EQ(state["player"]["hunger"].get<int>(), 100);  // a new game starts fed and watered
  // The new game's starting equipment, worn.
  ASSERT_EQ(state["equipment"].size(), 1u);
  EXPECT_EQ(state["equipment"][0]["id"].get<int>(), 100012);
  EXPECT_EQ(state["equipment"][0]["endurance"].get<int>(), 20);
  EXPECT_FALSE(state["objects"].empty());
  EXPECT_EQ(state["errors"].get<int>(), 0);
}

TEST_F(WayInTest, AReturningPlayerGoesThroughTheTitleMenuIntoAGameWhereHungerAndThirstFall) {
  WriteReturningSave();
  Launch();
  ASSERT_TRUE(ThroughTitleMenu());
  ASSERT_TRUE(Until([&] { return OnMap(kHome) && !State()["player"].is_null(); }, kToAMap, "a game"));

  auto before = State()["player"];
  Steps(kDrainStep);
  auto after = State()["player"];
  EXPECT_LT(after["hunger"].get<int>(), before["hunger"].get<int>());
  EXPECT_LT(after["thirst"].get<int>(), before["thirst"].get<int>());
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(WayInTest, TheHomeMapsObjectsStandWhereTheyStoodAfterLeavingAndComingBack) {
  WriteReturningSave();
  Launch();
  ASSERT_TRUE(ThroughTitleMenu());
  ASSERT_TRUE(Until([&] { return OnMap(kHome); }, kToAMap, "the first home map"));
  auto first = StandingAtTablePoints(kHome);
  EXPECT_EQ(first, TablePoints(kHome));

  // The map's own exits come with the time-limited stays; the change of map itself is asked for directly here.
  GameManager::Instance()->LoadScene(kSecondHome, WEATHER_TYPE::SUN, false);
  ASSERT_TRUE(Until([&] { return OnMap(kSecondHome); }, kToAMap, "the second home map"));
  GameManager::Instance()->LoadScene(kHome, WEATHER_TYPE::SUN, false);
  ASSERT_TRUE(Until([&] { return OnMap(kHome); }, kToAMap, "the first home map again"));
  EXPECT_EQ(StandingAtTablePoints(kHome), first);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
