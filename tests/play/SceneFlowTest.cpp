// The way into the game: a new player lands on the first home map, a returning one on the title menu and from
// there in a game; on the home map hunger and thirst fall on their timers, and the map's objects stand where they
// stood when the player comes back.

#include "engine/storage/Prefs.h"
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

class SceneFlowTest : public PlayFixture {
 protected:
  /// A save whose start tutorial is finished, as a returning player has.
  void WriteReturningSave() {
    engine::Prefs prefs(mHome.string());
    prefs.SetInt("IsTutorialFinish", 1);
    ASSERT_TRUE(prefs.Commit());
  }

  bool OnMap(int mapId) {
    auto state = State();
    return state["map"].is_number() && state["map"].get<int>() == mapId;
  }

  /// The objects placed from the map's table (its fixed points), as id and tenths of x and z.
  std::set<std::tuple<int, int, int>> FixedObjects(int mapId) {
    auto row = DataManager::GetMapDataById(mapId);
    std::set<int> fixed(row->TargetPosItemIdList()->begin(), row->TargetPosItemIdList()->end());
    std::set<std::tuple<int, int, int>> found;
    for (auto& object : State()["objects"]) {
      int id = object["id"].get<int>();
      if (!fixed.count(id)) continue;
      found.emplace(id, static_cast<int>(std::lround(object["pos"][0].get<float>() * 10)),
                    static_cast<int>(std::lround(object["pos"][2].get<float>() * 10)));
    }
    return found;
  }
};

TEST_F(SceneFlowTest, ANewPlayerLandsOnTheFirstHomeMap) {
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kHome); }, kToAMap, "the first home map"));
  EXPECT_FALSE(State()["player"].is_null());
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(SceneFlowTest, AReturningPlayerGoesThroughTheTitleMenuIntoAGameWhereHungerAndThirstFall) {
  WriteReturningSave();
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitle); }, kToAMap, "the title menu"));
  ASSERT_TRUE(Until([&] { return !FindWidget("Main").is_null(); }, kToAMap, "the title menu's button"));
  Tap("Main");
  ASSERT_TRUE(Until([&] { return OnMap(kHome) && !State()["player"].is_null(); }, kToAMap, "a game"));

  auto before = State()["player"];
  Steps(kDrainStep);
  auto after = State()["player"];
  EXPECT_LT(after["hunger"].get<int>(), before["hunger"].get<int>());
  EXPECT_LT(after["thirst"].get<int>(), before["thirst"].get<int>());
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(SceneFlowTest, TheHomeMapsObjectsStandWhereTheyStoodAfterLeavingAndComingBack) {
  WriteReturningSave();
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitle); }, kToAMap, "the title menu"));
  ASSERT_TRUE(Until([&] { return !FindWidget("Main").is_null(); }, kToAMap, "the title menu's button"));
  Tap("Main");
  ASSERT_TRUE(Until([&] { return OnMap(kHome); }, kToAMap, "the first home map"));
  auto first = FixedObjects(kHome);
  ASSERT_FALSE(first.empty());

  // The map's own exits come with the time-limited stays; the change of map itself is asked for directly here.
  GameManager::Instance()->LoadScene(kSecondHome, WEATHER_TYPE::SUN, false);
  ASSERT_TRUE(Until([&] { return OnMap(kSecondHome); }, kToAMap, "the second home map"));
  GameManager::Instance()->LoadScene(kHome, WEATHER_TYPE::SUN, false);
  ASSERT_TRUE(Until([&] { return OnMap(kHome); }, kToAMap, "the first home map again"));
  EXPECT_EQ(FixedObjects(kHome), first);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
