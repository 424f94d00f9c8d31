#include "engine/core/Engine.h"
#include "engine/object/World.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Prefs.h"
#include "engine/widget/Label.h"
#include "game/services/AdvertScript.h"
#include "game/services/BubbleInfoOxly.h"
#include "game/services/debug/CapScreen.h"
#include "game/services/debug/QvTest.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/TutorialManager.h"
#include "tests/play/PlayFixture.h"

#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

// Every connection the process tries to open to a network address passes here first: the game's own code and the
// libraries it links alike.
namespace {
std::atomic<int> gNetworkConnects{0};
}

extern "C" int connect(int socket, const struct sockaddr* address, socklen_t length) {
  using Connect = int (*)(int, const struct sockaddr*, socklen_t);
  static Connect real = reinterpret_cast<Connect>(::dlsym(RTLD_NEXT, "connect"));
  if (address && (address->sa_family == AF_INET || address->sa_family == AF_INET6)) ++gNetworkConnects;
  return real(socket, address, length);
}

namespace play {
namespace {

constexpr int kTitleMap = 998;
constexpr int kToAMap = 60 * 20;
constexpr int kVideoSteps = 60 * 5;  // the built-in video's length
const std::string kShop = "ShopRoot/Frame/";
const std::string kSmallGoldVideo = kShop + "GoldPage/Small/Watch/Button";
const std::string kVideo = "HouseAdVideo/Screen/";
constexpr int kSmallGoldReward = 200;

class AdvertTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    mDismissAdverts = false;  // these scenarios look at the adverts themselves
  }
  void OpenShopOnTitle() {
    ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
    Launch();
    ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("MainSceneTopLineRoot/Money/Shop"); }, kToAMap,
                      "the title menu"));
    ASSERT_TRUE(Until([&] { return AdvertScript::s_IsVideoReady(); }, 120, "a video loaded")) << "provider on";
    Tap("MainSceneTopLineRoot/Money/Shop");
    ASSERT_TRUE(Until([&] { return Touchable(kShop + "Tabs/Gold/Label"); }, 60, "the shop"));
    Tap(kShop + "Tabs/Gold/Label");
    ASSERT_TRUE(Until([&] { return Touchable(kSmallGoldVideo); }, 60, "the gold page"));
  }
  // Whether any visible widget lies under a path (a window's or a part of one).
  bool Showing(const std::string& part) {
    const auto ui = Ui();  // kept whole: a range over a part of a temporary would outlive it
    for (const auto& widget : ui["widgets"])
      if (widget["path"].get<std::string>().find(part) != std::string::npos) return true;
    return false;
  }
  bool BubbleSays(const std::string& text) {
    BubbleInfoOxly* bubble = BubbleInfoOxly::Instance();
    return bubble && bubble->Showing() && bubble->Text && bubble->Text->Text() == text;
  }
};

// A video watched to the end pays its reward once, when it is closed; a skipped one pays nothing. The video plays
// over the shop, its bar filling, and the close button only comes once it has run.
TEST_F(AdvertTest, AVideoWatchedToTheEndPaysOnceAndASkippedOnePaysNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenShopOnTitle());
  int gold = Data().Gold();
  Tap(kSmallGoldVideo);
  ASSERT_TRUE(Until([&] { return Touchable(kVideo + "Skip"); }, 10, "the video"));
  EXPECT_FALSE(Touchable(kSmallGoldVideo)) << "the video covers the shop";
  Steps(kVideoSteps / 2);
  Shot("advert-video-16x9");
  // Nothing of the shop shows through the video's backdrop: where the shop's reward is, there is only the backdrop.
  {
    auto reward = FindWidget(kShop + "GoldPage/Small/Amount");
    ASSERT_FALSE(reward.is_null()) << "the shop's reward stays under the video";
    engine::Picture picture = engine::Screenshot::Capture(mGame->GetEngine());
    ASSERT_FALSE(picture.Empty());
    const auto& r = reward["rect"];
    engine::Color backdrop = picture.At(4, picture.size.y - 4);
    float brightest = 0.0f;
    for (int y = r[1].get<int>(); y < r[1].get<int>() + r[3].get<int>(); ++y)
      for (int x = r[0].get<int>(); x < r[0].get<int>() + r[2].get<int>(); ++x) {
        engine::Color c = picture.At(x, y);
        brightest =
            std::max({brightest, std::abs(c.r - backdrop.r), std::abs(c.g - backdrop.g), std::abs(c.b - backdrop.b)});
      }
    EXPECT_LT(brightest, 2.0f / 255.0f) << "the shop's reward shows through the video";
  }
  EXPECT_TRUE(Touchable(kVideo + "Skip"));
  EXPECT_FALSE(Showing(kVideo + "Close"));
  EXPECT_EQ(Data().Gold(), gold) << "nothing before the end";
  ASSERT_TRUE(Until([&] { return Touchable(kVideo + "Close"); }, kVideoSteps, "the end of the video"));
  Tap(kVideo + "Close");
  Steps(5);
  EXPECT_FALSE(Showing("HouseAdVideo"));
  EXPECT_EQ(Data().Gold(), gold + kSmallGoldReward);
  Steps(60);
  EXPECT_EQ(Data().Gold(), gold + kSmallGoldReward) << "paid once";

  // The next video loads a little after the last one closed; skipping it pays nothing.
  ASSERT_TRUE(Until([&] { return AdvertScript::s_IsVideoReady(); }, 60 * 12, "the next video"));
  Tap(kSmallGoldVideo);
  ASSERT_TRUE(Until([&] { return Touchable(kVideo + "Skip"); }, 10, "the second video"));
  Steps(60);
  Tap(kVideo + "Skip");
  Steps(kVideoSteps);
  EXPECT_FALSE(Showing("HouseAdVideo"));
  EXPECT_EQ(Data().Gold(), gold + kSmallGoldReward);
  EXPECT_TRUE(Touchable(kSmallGoldVideo)) << "back in the shop";
}

// Every fifth page switch asks for an interstitial, a tenth of a second later; it can be closed at once.
TEST_F(AdvertTest, TheFifthPageSwitchAsksForAnInterstitial) {
  ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("MainSceneTopLineRoot/Money/Shop"); }, kToAMap,
                    "the title menu"));
  ASSERT_TRUE(Until([&] { return AdvertScript::Instance() != nullptr; }, 60, "the advert manager"));
  for (int switches = 1; switches <= 5; ++switches) {
    Tap("MainSceneTopLineRoot/Money/Shop");
    ASSERT_TRUE(Until([&] { return Touchable(kShop + "Close"); }, 60, "the shop"));
    Steps(12);
    if (switches < 5) {
      EXPECT_FALSE(Showing("HouseAdInterstitial")) << "switch " << switches;
      EXPECT_EQ(engine::Prefs::Current().GetInt("_switch_pages_times_"), switches);
      Tap(kShop + "Close");
      TutorialManager::CloseTutorial();
    }
  }
  EXPECT_EQ(engine::Prefs::Current().GetInt("_switch_pages_times_"), 0);
  ASSERT_TRUE(Until([&] { return Touchable("HouseAdInterstitial/Frame/Close"); }, 30, "the interstitial"));
  EXPECT_FALSE(Touchable(kShop + "Close")) << "over the shop";
  Shot("advert-interstitial-16x9");
  Tap("HouseAdInterstitial/Frame/Close");
  Steps(2);
  EXPECT_FALSE(Showing("HouseAdInterstitial"));
  EXPECT_TRUE(Touchable(kShop + "Close"));
}

// With the provider switched off in the settings, the shop's video buttons only say that no video is ready.
TEST_F(AdvertTest, WithTheProviderOffTheShopSaysNoVideoIsReady) {
  std::filesystem::create_directories(mHome / "content" / "Data");
  std::ofstream(mHome / "content" / "Data" / "ServiceSettings.json") << R"({"advertProvider": "none"})";
  UseFixtureContent();
  ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("MainSceneTopLineRoot/Money/Shop"); }, kToAMap,
                    "the title menu"));
  ASSERT_TRUE(Until([&] { return AdvertScript::Instance() != nullptr; }, 60, "the advert manager"));
  Tap("MainSceneTopLineRoot/Money/Shop");
  ASSERT_TRUE(Until([&] { return Touchable(kShop + "Tabs/Gold/Label"); }, 60, "the shop"));
  Tap(kShop + "Tabs/Gold/Label");
  ASSERT_TRUE(Until([&] { return Touchable(kSmallGoldVideo); }, 60, "the gold page"));
  int gold = Data().Gold();
  Tap(kSmallGoldVideo);
  ASSERT_TRUE(Until([&] { return BubbleSays("VIDEO IS NOT READY!"); }, 10, "the bubble"));
  Steps(15);
  Shot("advert-not-ready-16x9");
  EXPECT_FALSE(Showing("HouseAdVideo"));
  Steps(60);
  EXPECT_FALSE(BubbleInfoOxly::Instance()->Showing()) << "the bubble goes after a second";
  Tap(kShop + "Tabs/Diamond/Label");
  Tap(kShop + "DiamondPage/Large/Watch/Button");
  EXPECT_TRUE(Until([&] { return BubbleSays("VIDEO IS NOT READY!"); }, 10, "the bubble on the diamond page"));
  EXPECT_EQ(Data().Gold(), gold);
}

// Ordinary play, adverts and all, opens no network connection.
TEST_F(AdvertTest, OrdinaryPlayOpensNoNetworkConnection) {
  // The count sees a connection when there is one.
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in nowhere{};
  nowhere.sin_family = AF_INET;
  nowhere.sin_port = htons(1);
  nowhere.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  (void)::connect(probe, reinterpret_cast<sockaddr*>(&nowhere), sizeof nowhere);  // refused: only the count matters
  ::close(probe);
  ASSERT_EQ(gNetworkConnects.load(), 1);
  gNetworkConnects = 0;

  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  ASSERT_TRUE(Until([&] { return AdvertScript::s_IsVideoReady(); }, 120, "a video loaded"));
  ASSERT_TRUE(Until([&] { return Touchable("PlayerCtlRoot/ShopBtn"); }, 240, "the shop button"));
  Tap("PlayerCtlRoot/ShopBtn");
  ASSERT_TRUE(Until([&] { return Touchable(kShop + "Tabs/Gold/Label"); }, 60, "the shop"));
  Tap(kShop + "Tabs/Gold/Label");
  int gold = Data().Gold();
  Tap(kSmallGoldVideo);
  ASSERT_TRUE(Until([&] { return Touchable(kVideo + "Close"); }, kVideoSteps + 30, "the end of the video"));
  Tap(kVideo + "Close");
  Steps(2);
  EXPECT_EQ(Data().Gold(), gold + kSmallGoldReward) << "paid while the map stood still";
  Tap(kShop + "Close");
  Steps(600);
  EXPECT_EQ(gNetworkConnects.load(), 0);
}

// The debug tools dropped into a scene: the capture key saves one picture of the screen, however fast it is
// pressed again, and the reward button pays 5 diamonds and 110 gold for a video watched to the end.
TEST_F(AdvertTest, TheDebugToolsCaptureTheScreenAndPayForAWatchedVideo) {
  ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap); }, kToAMap, "the title menu"));
  ASSERT_TRUE(Until([&] { return AdvertScript::s_IsVideoReady(); }, 120, "a video loaded"));
  Shot("debug-tools-title");  // drawing starts with the first picture
  engine::Object* tools = engine::Engine::Current().GetWorld().CreateObject("DebugTools");
  tools->AddComponent<CapScreen>();
  auto* reward = tools->AddComponent<QvTest>();
  Steps(30);

  const std::filesystem::path folder = mHome / "screenshots";
  auto pictures = [&] {
    int count = 0;
    if (std::filesystem::exists(folder))
      for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().extension() == ".png" && entry.file_size() > 0;
    return count;
  };
  Command("key C");
  Steps(1);
  Command("key C");  // within the 0.2 s gap
  Steps(3);
  EXPECT_EQ(pictures(), 1);
  Steps(30);
  Command("key C");
  Steps(3);
  EXPECT_EQ(pictures(), 2);

  int gold = Data().Gold(), diamonds = Data().Diamond();
  reward->OnClickGoldGem();
  ASSERT_TRUE(Until([&] { return Touchable(kVideo + "Close"); }, kVideoSteps + 60, "the end of the video"));
  EXPECT_EQ(Data().Gold(), gold) << "nothing before it is closed";
  Tap(kVideo + "Close");
  Steps(5);
  EXPECT_EQ(Data().Gold(), gold + 110);
  EXPECT_EQ(Data().Diamond(), diamonds + 5);
}

}  // namespace
}  // namespace play
