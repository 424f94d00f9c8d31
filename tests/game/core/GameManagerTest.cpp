#include "game/core/GameManager.h"

#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "game/core/CoreComponents.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/ShopData.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/util/TimeTools.h"
#include "game/state/AttributeGameData.h"
#include "game/state/MailGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/ShopDataGameData.h"
#include "game/ui/EventTipRootLogic.h"
#include "game/ui/ExitUIRoot.h"
#include "game/ui/UIManager.h"
#include "game/world/LoadingSceneCtl.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "game/world/SceneManager.h"
#include "tests/game/core/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kTitleMenu = 998;
constexpr int kWorldMap = 999;
constexpr int kHomeMap = 600000;
constexpr int kResourceMap = 1000;

/// Counts the first frames that reach the game manager, the copy's included.
class CountingGameManager : public GameManager {
 public:
  void OnFirstFrame() override {
    ++FirstFrames;
    GameManager::OnFirstFrame();
  }
  static inline int FirstFrames = 0;
};

/// Stands in for the loading controller: its first frame notes what the game manager's has left ready.
class LoadingProbe : public engine::Component {
 public:
  void OnFirstFrame() override {
    GameManager* game = GameManager::Instance();
    SawGame = game != nullptr;
    SawTables = DataManager::DataInitFinishFlag();
    SawGold = game ? game->PlayerData().Gold() : -1;
    SawGameFirstFrames = CountingGameManager::FirstFrames;
  }
  bool SawGame = false;
  bool SawTables = false;
  int SawGold = -1;
  int SawGameFirstFrames = -1;
};

/// A scene controller: it starts one queued load a frame.
class QueueRunner : public engine::Component {
 public:
  void OnFrame() override { QuenbySimpleBundleTool::LoadBundleListUpdate(this); }
};

/// A window manager that notes what the game manager asks of it.
class RecordingUI : public UIManager {
 public:
  void OnFirstFrame() override {}  // the map's own window set is not what these tests look at
  void ShowUI(const UIPathData& entry, const OnOpenUIDelegate& onOpen, const std::any& param) override {
    Shown.push_back(entry.name);
    if (onOpen) onOpen(true, param);
  }
  bool CloseAllPOPUI() override {
    ++PopUpCloses;
    return true;
  }
  std::vector<std::string> Shown;
  int PopUpCloses = 0;
};

class GameManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    CountingGameManager::FirstFrames = 0;
    WriteContent("Data/MapData.csv", "*,ID,MapType,LoadingPic\n*,998,3,\n*,999,2,\n*,600000,0,\n*,1000,1,Dusk\n");
    WriteContent("Data/GameProcessData.csv", "*,ID,DayTime\n*,1,1\n*,2,2\n*,3,1\n");
    // Mails of days 2 and 4 (the second day-4 row is never sent); three mail-box rows and eight boosters.
    WriteContent("Data/ShopData.csv",
                 "*,ID,Type,Cost_Num,Item_Id,Mail_Id\n"
                 "*,1,7,1,,6\n*,2,7,3,,7\n*,3,7,3,,8\n"
                 "*,11,5,10,,1\n*,12,5,10,,1\n*,13,5,10,,1\n"
                 "*,21,6,1,,1\n*,22,6,1,,1\n*,23,6,1,,1\n*,24,6,1,,1\n*,25,6,1,,1\n*,26,6,1,,1\n*,27,6,1,,1\n"
                 "*,28,6,1,,1\n");
    Steps(1);  // latches the clocks
    mPrefs = std::make_unique<engine::Prefs>((mFolder / "user").string());
  }
  void TearDown() override {
    mPrefs.reset();
    EngineFixture::TearDown();
  }

  GameManager* StartGame() {
    auto* game = World().CreateObject("GameManager")->AddComponent<CountingGameManager>();
    Steps(1);
    return game;
  }
  /// Makes the current map the given row, as the new scene's controller does.
  void EnterMap(GameManager& game, int mapId) {
    game.ChangeScene(mapId);
    game.LoadScenneManager();
  }
  void PressEscape() {
    engine::Input::Instance().QueueKey({true, "Escape"});
    engine::Input::Instance().QueueKey({false, "Escape"});
    Steps(2);  // down in one step, up (released) in the next
  }

  std::unique_ptr<engine::Prefs> mPrefs;
};

TEST_F(GameManagerTest, FirstFrameRunsBeforeTheLoadingControllersAndACopyGetsNone) {
  mPrefs->SetInt("Gold", 777);
  // The loading controller stands first in the scene, yet the game manager is kept across scenes and goes first.
  auto* probe = World().CreateObject("LoadingSceneCtl")->AddComponent<LoadingProbe>();
  GameManager* game = World().CreateObject("GameManager")->AddComponent<CountingGameManager>();
  Steps(1);
  EXPECT_TRUE(probe->SawGame);
  EXPECT_TRUE(probe->SawTables);
  EXPECT_EQ(probe->SawGold, 777) << "the player's save is read before the controller routes";
  EXPECT_EQ(probe->SawGameFirstFrames, 1);

  // A later load of the loading scene brings its own copy: it dooms itself and never starts up.
  engine::Object* copyObject = World().CreateObject("GameManager");
  engine::Ref<engine::Object> copyRef(copyObject);
  auto* copy = copyObject->AddComponent<CountingGameManager>();
  EXPECT_TRUE(copy->IsMarkedForDestruction());
  EXPECT_FALSE(copy->IsInit());
  Steps(2);
  EXPECT_FALSE(copyRef) << "the copy's object is gone";
  EXPECT_EQ(CountingGameManager::FirstFrames, 1);
  EXPECT_EQ(GameManager::Instance(), game);
  EXPECT_TRUE(GameManager::Exists());
  EXPECT_EQ(&game->GetObject().Root(), &game->GetObject());
  EXPECT_EQ(game->GetObject().GetScene(), &World().PersistentScene());
}

TEST_F(GameManagerTest, DayCounterAndTutorialBitsLiveInTheirSaveKeys) {
  mPrefs->SetInt("GameProcessID", 1);
  mPrefs->SetInt("GameDayTime", 1);
  mPrefs->SetInt("IsTutorialFinish", 1);
  GameManager* game = StartGame();
  EXPECT_EQ(game->CurGameProcess, 1);
  EXPECT_EQ(game->CurDayTime, 1);
  EXPECT_TRUE(game->IsNight());
  EXPECT_TRUE(game->IsTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL));
  EXPECT_FALSE(game->IsTutorialFinish(TUTORIAL_TYPE::UPGRADE));

  game->ChangeTime();  // step 2: day-time 2 from its row, the mail of day 2
  EXPECT_EQ(game->CurGameProcess, 2);
  EXPECT_EQ(game->CurDayTime, 2);
  EXPECT_FALSE(game->IsNight());
  game->ChangeTime();  // step 3: its row's lower day-time is taken, no mail of day 1
  EXPECT_EQ(game->CurDayTime, 1);
  // Steps 4 to 6 have no rows: one more each; day 2 sends its mail again, day 4 only the first of its two.
  for (int day : {2, 3, 4}) {
    game->ChangeTime();
    EXPECT_EQ(game->CurDayTime, day);
  }
  EXPECT_EQ(mPrefs->GetInt("GameProcessID", 0), 6);
  EXPECT_EQ(mPrefs->GetInt("GameDayTime", 0), 4);
  std::vector<int> mails;
  for (auto& mail : game->PlayerData().MailBoxDataList) mails.push_back(mail->MailTextID);
  EXPECT_EQ(mails, (std::vector<int>{6, 6, 7}));

  game->SetTutorialFinish(TUTORIAL_TYPE::UPGRADE);
  EXPECT_EQ(mPrefs->GetInt("IsTutorialFinish", 0), 0b101);

  // A new process reads the same counters and bits back.
  World().Destroy(&game->GetObject());
  Steps(1);
  game = StartGame();
  EXPECT_EQ(game->CurGameProcess, 6);
  EXPECT_EQ(game->CurDayTime, 4);
  EXPECT_TRUE(game->IsTutorialFinish(TUTORIAL_TYPE::UPGRADE));

  for (auto [day, night] : {std::pair{0, false}, {1, true}, {2, false}, {-1, false}}) {
    game->CurDayTime = day;
    EXPECT_EQ(game->IsNight(), night) << day;
  }
}

TEST_F(GameManagerTest, RemainingTimeIsWorkedOutIn64BitsAndClamped) {
  GameManager* game = StartGame();
  int64_t now = TimeTools::GetCurSystemTimeTicks();
  ASSERT_GT(now, int64_t{INT_MAX}) << "stamps count from year 1";
  EXPECT_EQ(game->GetRemainFreshTime(now, 60), 60);
  EXPECT_EQ(game->GetRemainFreshTime(now - 60, 60), 0);
  EXPECT_EQ(game->GetRemainFreshTime(now - 61, 60), -1);
  EXPECT_EQ(game->GetRemainFreshTime(0, GameDefine::SaleTime), INT_MIN);
  EXPECT_EQ(game->GetRemainFreshTime(now * 2, 0), INT_MAX);

  // A sale that never started (no stored stamp) is over, not running.
  game->SaleStartTime = 0;
  EXPECT_FALSE(game->IsOnSale());
  game->SaleStartTime = now;
  EXPECT_TRUE(game->IsOnSale());
  game->SaleStartTime = now - GameDefine::SaleTime;
  EXPECT_FALSE(game->IsOnSale());
}

TEST_F(GameManagerTest, ShopDrawsOfferDifferentRowsAndNoMoreThanThereAre) {
  GameManager* game = StartGame();
  auto ids = [](const GameManager::ShopList& list) {
    std::set<int> set;
    for (auto& offer : list) {
      EXPECT_TRUE(offer->Data);
      EXPECT_FALSE(offer->IsSoldOut);
      if (offer->Data) set.insert(offer->Data->ID);
    }
    return set;
  };
  for (int draw = 0; draw < 5; ++draw) {
    game->FlashMailBoxShopList();
    game->FlashBosterBoxShopList();
    EXPECT_EQ(game->MailBoxShopList().size(), 3u);
    EXPECT_EQ(ids(game->MailBoxShopList()), (std::set<int>{11, 12, 13}));
    EXPECT_EQ(game->BosterShopList().size(), 6u);
    EXPECT_EQ(ids(game->BosterShopList()).size(), 6u) << "six different rows";
  }
  EXPECT_EQ(game->RefreshMailShopTime, TimeTools::GetCurSystemTimeTicks());
}

TEST_F(GameManagerTest, EscapeOpensTheExitWindowOnlyOnTheTitleMenuAndTheWorldMap) {
  GameManager* game = StartGame();
  auto* ui = World().CreateObject("UIRoot")->AddComponent<RecordingUI>();
  struct Case {
    const char* name;
    int mapId;  // -1: no map yet, as in the loading scene
    bool hideBase, exitOpen, eventOpen;
    bool opens;
  };
  const Case cases[] = {
      {"title menu", kTitleMenu, false, false, false, true},
      {"world map", kWorldMap, false, false, false, true},
      {"title menu, exit window open", kTitleMenu, false, true, false, false},
      {"world map, random event open", kWorldMap, false, false, true, false},
      {"title menu, random event open", kTitleMenu, false, false, true, true},
      {"base windows hidden", kTitleMenu, true, false, false, false},
      {"home map", kHomeMap, false, false, false, false},
      {"loading scene", -1, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.mapId < 0)
      game->ChangeScene(c.mapId);
    else
      EnterMap(*game, c.mapId);
    ui->IsHideBaseUI = c.hideBase;
    engine::Object* exit = c.exitOpen ? World().CreateObject("ExitRoot") : nullptr;
    if (exit) exit->AddComponent<ExitUIRoot>();
    engine::Object* event = c.eventOpen ? World().CreateObject("EventTipRoot") : nullptr;
    if (event) event->AddComponent<EventTipRootLogic>();
    ui->Shown.clear();
    ui->PopUpCloses = 0;
    PressEscape();
    EXPECT_EQ(ui->Shown, c.opens ? std::vector<std::string>{ExitUIRoot::kName} : std::vector<std::string>{});
    EXPECT_EQ(ui->PopUpCloses, c.opens ? 1 : 0);
    if (exit) World().Destroy(exit);
    if (event) World().Destroy(event);
    Steps(1);
  }
}

TEST_F(GameManagerTest, AChangeOfMapHandsOverAtOnceWhenNothingIsLoading) {
  GameManager* game = StartGame();
  EnterMap(*game, kHomeMap);
  EXPECT_EQ(game->CurDayTime, 1) << "entering a play map is one more day step";
  game->LoadScene(kWorldMap, WEATHER_TYPE::SNOW, true);
  EXPECT_EQ(LoadingSceneCtl::PreSceneId, kHomeMap);
  EXPECT_EQ(LoadingSceneCtl::NextSceneId, kWorldMap);
  EXPECT_FALSE(game->CurSceneManager()) << "the old map's manager is dropped";
  ASSERT_TRUE(game->NewMapData);
  EXPECT_EQ(game->NewMapData->ID, kWorldMap);
  EXPECT_EQ(game->CurSceneWeatherType(), WEATHER_TYPE::SNOW);

  // A forced leave takes a fifth of the health, rounded down, and never the last point.
  auto& attribute = *game->PlayerData().GetAttributeGameData();
  attribute.SetMaxHp(100);
  for (auto [hp, left] : {std::pair{1, 1}, {4, 4}, {5, 4}, {100, 80}}) {
    attribute.SetCurHp(hp);
    game->DamageLeaveGameScene();
    EXPECT_EQ(attribute.CurHp(), left) << hp;
    EXPECT_EQ(LoadingSceneCtl::NextSceneId, kWorldMap);
  }
}

TEST_F(GameManagerTest, AChangeOfMapWaitsForTheLoadInFlightAndTheLastRequestWins) {
  GameManager* game = StartGame();
  EnterMap(*game, kHomeMap);
  // A model that only a queued load finds, started by a scene controller.
  WriteContent("Wolf.json", R"({"object": {"name": "Wolf"}})");
  World().CreateObject("Controller")->AddComponent<QueueRunner>();
  QuenbySimpleBundleTool::IsCanUnloadBundle = true;  // as the loading scene's controller leaves it
  QuenbySimpleBundleTool::LoadBundleInList("Wolf", "Npc", nullptr, nullptr, {});
  Steps(1);
  ASSERT_EQ(QuenbySimpleBundleTool::LoadingBundleList().size(), 1u) << QuenbySimpleBundleTool::QueuedCount();

  game->LoadScene(kTitleMenu, WEATHER_TYPE::SUN, true);
  game->LoadScene(kWorldMap, WEATHER_TYPE::SUN, true);
  EXPECT_TRUE(game->CurSceneManager()) << "nothing is handed over while a load is in flight";
  Steps(2);
  EXPECT_TRUE(QuenbySimpleBundleTool::LoadingBundleList().empty());
  EXPECT_FALSE(game->CurSceneManager());
  ASSERT_TRUE(game->NewMapData);
  EXPECT_EQ(game->NewMapData->ID, kWorldMap) << "only the second map is entered";
  EXPECT_EQ(LoadingSceneCtl::NextSceneId, kWorldMap);
  EXPECT_EQ(LoadingSceneCtl::PreSceneId, kHomeMap);
}

TEST_F(GameManagerTest, APictureArrivingForAnEarlierChangeOfMapHandsNothingOver) {
  GameManager* game = StartGame();
  EnterMap(*game, kHomeMap);
  // Both the model and map 1000's loading picture are found only by queued loads.
  WriteContent("Wolf.json", R"({"object": {"name": "Wolf"}})");
  WriteContent("Dusk.txt", "a picture");
  World().CreateObject("Controller")->AddComponent<QueueRunner>();
  QuenbySimpleBundleTool::IsCanUnloadBundle = true;
  QuenbySimpleBundleTool::LoadBundleInList("Wolf", "Npc", nullptr, nullptr, {});
  Steps(1);
  ASSERT_EQ(QuenbySimpleBundleTool::LoadingBundleList().size(), 1u);

  game->LoadScene(kResourceMap, WEATHER_TYPE::SUN, true);  // its picture queues behind the model
  game->LoadScene(kWorldMap, WEATHER_TYPE::SUN, true);     // waits for the loads in flight
  Steps(5);
  ASSERT_TRUE(game->NewMapData);
  EXPECT_EQ(game->NewMapData->ID, kWorldMap) << "the earlier request's picture hands nothing over";
  EXPECT_EQ(LoadingSceneCtl::NextSceneId, kWorldMap);
}

/// The shipped tables and text, as the game starts on them.
class ShippedStartTest : public testing_support::EngineFixture {};

TEST_F(ShippedStartTest, StartUpLoadsEveryShippedTableAndTheTextWithoutAnError) {
  if (DataManager::DataInitFinishFlag()) GTEST_SKIP() << "another test of this process loaded its own tables first";
  engine::Resources::SetContentRoot(FOGBOUND_CONTENT_DIR);
  engine::Resources::ClearCache();
  Steps(1);
  engine::Prefs prefs((mFolder / "user").string());
  LogCapture log;
  RegisterCoreComponents();
  // Made by name, as the loading scene's file carries it.
  ASSERT_TRUE(World().CreateObject("GameManager")->AddComponent("GameManager"));
  Steps(1);
  ASSERT_TRUE(GameManager::Exists());
  for (auto& [level, text] : LogCapture::Lines()) EXPECT_NE(level, engine::LogLevel::Error) << text;
  EXPECT_TRUE(DataManager::DataInitFinishFlag());
  EXPECT_TRUE(DataManager::GetMapDataById(GameDefine::NewUserFirstScene));
  EXPECT_TRUE(DataManager::GetMapDataById(GameDefine::MainScene));
  EXPECT_GE(DataManager::GetShopDataListByType(SHOP_TYPE::MAIL_BOX)->size(), 6u);
  EXPECT_GE(DataManager::GetShopDataListByType(SHOP_TYPE::BOOSTER)->size(), 6u);
  EXPECT_FALSE(LocalizationManager::Language().empty());
  EXPECT_EQ(GameManager::Instance()->MailBoxShopList().size(), 6u);
}

}  // namespace
