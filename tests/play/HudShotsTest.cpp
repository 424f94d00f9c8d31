// The title menu, the loading screen and the play maps' HUD laid over the first scene at three screen shapes:
// every widget stays on screen, nothing logs an error, and a picture of each is kept for looking at.

#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/widget/Label.h"
#include "engine/widget/Panel.h"
#include "game/characters/player/MainPlayerInputCtl.h"
#include "game/core/GameManager.h"
#include "game/state/PlayerDataManager.h"
#include "tests/play/PlayFixture.h"

#include <string>
#include <vector>

namespace play {
namespace {

class HudShotsTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // The fixture meadow stands behind the play HUD until the home map's own components are all in.
    UseFixtureContent();
  }

  engine::World& World() { return mGame->GetEngine().GetWorld(); }

  /// Opens windows on the layers they live on over a scene, with the first scene's own screen put away.
  void Open(const std::vector<std::pair<std::string, int>>& windows, const std::string& scene = "") {
    if (!scene.empty()) {
      World().LoadScene(scene);
      Steps(1);
    }
    for (const char* own : {"Showcase", "LoadingUI"})  // the first scene's own screen goes
      if (engine::Object* object = World().FindObject(own)) object->SetActive(false);
    for (const auto& [path, depth] : windows) {
      engine::Object* layer = World().CreateObject("Layer" + std::to_string(depth));
      layer->AddComponent<engine::Panel>()->SetDepth(depth);
      ASSERT_NE(World().Instantiate("UI/" + path, layer), nullptr) << path;
    }
  }
  void SetText(const std::string& object, const std::string& text) {
    engine::Object* found = World().FindObject(object);
    ASSERT_NE(found, nullptr) << object;
    found->GetComponent<engine::Label>()->SetText(text);
  }

  /// The windows opened here lie wholly on the screen (full-screen parts may match its edges), and nothing logged
  /// an error.
  void ExpectOnScreen(const ScreenShape& screen) {
    EXPECT_GT(PlayFixture::ExpectOnScreen(screen, "Layer"), 5) << screen.name;
    EXPECT_EQ(State()["errors"].get<int>(), 0);
  }
};

// One screen shape a process: a game relaunched several times in one process leaves its renderer's threads ending
// as the process exits, which the leak checker cannot always stop.
class HudShapeShotsTest : public HudShotsTest, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(HudShapeShotsTest, TheLoadingScreenFits) {
  const ScreenShape& screen = GetParam();
  {
    Launch(screen.width, screen.height);
    Open({{"ChangeSceneLoadingRoot", 60}}, "Showcase");
    Steps(1);  // its first frame shows the tip the loading scene chose; none here
    SetText("Tip", "Berries keep you fed on the road, but a warm fire keeps you alive through the night.");
    Steps(3);
    ExpectOnScreen(screen);
    Shot(std::string("loading_") + screen.name);
  }
}

TEST_P(HudShapeShotsTest, ThePlayHudFits) {
  const ScreenShape& screen = GetParam();
  {
    Launch(screen.width, screen.height);
    Steps(1);
    // The player's values as a play map applies them, so the gauges show a survivor, not the save's raw maxima.
    ASSERT_NE(GameManager::Instance(), nullptr);
    GameManager::Instance()->PlayerData().InitPlayerInfoData();
    GameManager::Instance()->PlayerData().FreshPlayerInfo();
    Open({{"BottomRoot", 10},
          {"PlayerInfoRoot", 10},
          {"JoyStickRoot", 10},
          {"PlayerCtlRoot", 10},
          {"MiniMapRoot", 10},
          {"TaskInfoRoot", 10}},
         "Showcase");
    SetText("Title", "Make an axe at the hand workshop");
    SetText("Progress", "0/1");
    SetText("Name", "Home Meadow");
    Steps(5);
    // A returning player's buttons: without a save here the controls start as for a new one.
    engine::Object* controls = World().FindObject("PlayerCtlRoot");
    ASSERT_NE(controls, nullptr);
    for (const char* button : {"FireBtn", "CollectBtn", "BagBtn", "WorkShopBtn", "ShopBtn"}) {
      engine::Object* found = controls->Find(button);
      ASSERT_NE(found, nullptr) << button;
      found->SetActive(true);
    }
    Steps(1);
    ExpectOnScreen(screen);
    Shot(std::string("hud_") + screen.name);
    // The first home map greets a new player with the begin window over the HUD.
    Open({{"BeginGameRoot", 50}});
    Steps(2);
    ExpectOnScreen(screen);
    Shot(std::string("begin_") + screen.name);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreenShape, HudShapeShotsTest, ::testing::ValuesIn(kScreenShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(HudShotsTest, DesktopKeysHoldTheStickAndTheCollectButton) {
  Launch(1280, 720);
  Steps(1);
  ASSERT_NE(GameManager::Instance(), nullptr);
  GameManager::Instance()->TutorialFinishState |= 1 << static_cast<int>(TUTORIAL_TYPE::START_TUTORIAL);
  Open({{"BottomRoot", 10}, {"JoyStickRoot", 10}, {"PlayerCtlRoot", 10}}, "Showcase");
  auto* input = World().CreateObject("Player")->AddComponent<MainPlayerInputCtl>();
  Steps(2);
  struct Case {
    const char* key;
    float horizon, vertical;
  } cases[] = {{"D", 1.0f, 0.0f}, {"A", -1.0f, 0.0f}, {"W", 0.0f, 1.0f}, {"S", 0.0f, -1.0f}};
  for (const Case& c : cases) {
    engine::Input::Instance().QueueKey({true, c.key});
    Steps(3);
    EXPECT_TRUE(input->IsJoyStickPress()) << c.key;
    EXPECT_NEAR(input->HorizonRaw(), c.horizon, 1e-3f) << c.key;
    EXPECT_NEAR(input->VerticalRaw(), c.vertical, 1e-3f) << c.key;
    engine::Input::Instance().QueueKey({false, c.key});
    Steps(2);
    EXPECT_FALSE(input->IsJoyStickPress()) << c.key;
    EXPECT_EQ(input->HorizonRaw(), 0.0f) << c.key;
  }
  engine::Input::Instance().QueueKey({true, "E"});
  Steps(2);
  EXPECT_TRUE(input->IsPressCollectBtn());
  engine::Input::Instance().QueueKey({false, "E"});
  Steps(2);
  EXPECT_FALSE(input->IsPressCollectBtn());
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
