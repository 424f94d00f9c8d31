#include "engine/host/SimHost.h"
#include "tests/play/PlayFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace play {
namespace {

constexpr int kTitleMap = 998;
constexpr int kToAMap = 60 * 20;
const std::string kExit = "ExitRoot/Frame/Body/Buttons/";
const std::string kDeveloperPage = "https://store.example/developer/fogbound";

class StorePagesTest : public PlayFixture {
 protected:
  void OnTitle() {
    ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
    Launch();
    ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("MainSceneMenuRoot/Row/MoreGames"); }, kToAMap,
                      "the title menu"));
  }
  const std::vector<std::string>& Opened() { return mGame->Host().OpenedLinks(); }
};

// With the shipped settings the links are empty: the more-games buttons open nothing, and the exit window's one
// still closes the question.
TEST_F(StorePagesTest, WithNoLinksSetTheMoreGamesButtonsOpenNothing) {
  ASSERT_NO_FATAL_FAILURE(OnTitle());
  Tap("MainSceneMenuRoot/Row/MoreGames");
  Command("key Escape");
  Steps(2);
  ASSERT_TRUE(Touchable(kExit + "MoreGames/Label"));
  Shot("exit-more-games-16x9");
  Tap(kExit + "MoreGames/Label");
  Steps(2);
  EXPECT_FALSE(Touchable(kExit + "Yes")) << "acts as Stay";
  EXPECT_TRUE(Opened().empty());
}

// With a developer page set, both more-games buttons open it in the frame of the tap.
TEST_F(StorePagesTest, TheMoreGamesButtonsOpenTheDevelopersPage) {
  std::filesystem::create_directories(mHome / "content" / "Data");
  std::ofstream(mHome / "content" / "Data" / "ServiceSettings.json")
      << R"({"store": {"developerLink": ")" << kDeveloperPage << R"("}})";
  UseFixtureContent();
  ASSERT_NO_FATAL_FAILURE(OnTitle());
  Tap("MainSceneMenuRoot/Row/MoreGames");
  ASSERT_EQ(Opened(), (std::vector<std::string>{kDeveloperPage}));
  Command("key Escape");
  Steps(2);
  Tap(kExit + "MoreGames/Label");
  EXPECT_EQ(Opened(), (std::vector<std::string>{kDeveloperPage, kDeveloperPage}));
}

}  // namespace
}  // namespace play
