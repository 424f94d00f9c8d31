#include "engine/net/Fetch.h"
#include "engine/storage/Folders.h"
#include "tests/play/PlayFixture.h"

#include <filesystem>
#include <string>

namespace play {
namespace {

constexpr int kTitleMap = 998;
constexpr int kFirstHomeMap = 600000;
constexpr int kToAMap = 60 * 20;  // frames a change of map may take

class StartUpCheckTest : public PlayFixture {};

// The resource check at launch: a strip over the loading screen that reads the shipped list and goes away by
// itself, once a launch, without a single network connection on the way into play.
TEST_F(StartUpCheckTest, TheCheckRunsOnceALaunchAndPlayOpensNoConnection) {
  ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
  Launch();
  Steps(1);
  auto info = FindWidget("DownloadResRoot/Strip/Info");
  ASSERT_FALSE(info.is_null()) << "the check shows while the first scene loads";
  EXPECT_TRUE(info["text"] == "GetFileList" || info["text"] == "SUCCESS") << info["text"];
  Shot("startup_check");
  ASSERT_TRUE(Until([&] { return FindWidget("DownloadResRoot/Strip/Info").is_null(); }, 600, "the check to close"));
  EXPECT_TRUE(std::filesystem::exists(engine::Folders::Cache() + "/CACHERES/UpdateInfo/UpdateFileList.info"))
      << "the shipped list was fetched";

  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("Main"); }, kToAMap, "the title menu"));
  Tap("Main");
  bool shownAgain = false;
  ASSERT_TRUE(Until(
      [&] {
        shownAgain = shownAgain || !FindWidget("DownloadResRoot/Strip/Info").is_null();
        return OnMap(kFirstHomeMap) && Player();
      },
      kToAMap, "the home map"));
  EXPECT_FALSE(shownAgain) << "a change of map does not run the check again";
  EXPECT_EQ(engine::Fetch::NetworkRequestCount(), 0);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
