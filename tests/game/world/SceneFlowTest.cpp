// The loading scene's routing at the first start, a new game's set-up, the fall-back when a scene is missing and
// the eased progress.

#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponents.h"
#include "engine/resource/Resources.h"
#include "engine/time/Scheduler.h"
#include "game/core/GameManager.h"
#include "game/core/records/SceneMatList.h"
#include "game/core/tables/MapData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SaveRecords.h"
#include "game/world/LoadingSceneCtl.h"
#include "game/world/SceneManager.h"
#include "tests/game/world/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTutorialDone = 1;  // bit 0: the start tutorial
constexpr int kEquipSlot = 4;     // the starting item's part slot
// The number of engine steps a test allows for the loading scene to route and finish its change.
constexpr int kStepsToLoad = 30;

class SceneFlowTest : public testing_support::WorldFixture {
 protected:
  // The loading scene holds only its controller, and the maps hold a single plain object. No map
  // makes its own scene manager here, so a test that needs one calls InitScene itself.
  void SetUp() override {
    WorldFixture::SetUp();
    WriteContent("Scenes/LoadingScene.json",
                 R"({"objects": [{"name": "Loading", "components": [{"type": "LoadingSceneCtl"}]}]})");
    for (const char* name : {"Title", "Home", "Home2", "Wood"})
      WriteContent(std::string("Scenes/") + name + ".json", R"({"objects": [{"name": "Ground"}]})");
  }

  /// The process starts: the game manager, then the loading scene, as the real first scene has them.
  void Launch() {
    // The game manager must exist first, because the loading scene's controller routes as soon as
    // its scene runs.
    StartGame();
    World().LoadScene("LoadingScene");
    Steps(kStepsToLoad);
  }

  std::string ActiveScene() { return World().ActiveScene().Name(); }
};

TEST_F(SceneFlowTest, ANewPlayerStartsANewGameOnTheFirstHomeMap) {
  // IsTutorialFinish is left unset, and that alone makes this a new player; compare the next test,
  // which sets it and keeps its keys.
  SaveRecords::SetInt("SceneEnterCount_1000", 3);  // a run's key from an earlier game is wiped
  Launch();
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_EQ(LoadingSceneCtl::NextSceneId, kHome);
  ASSERT_TRUE(mGame->NewMapData);
  EXPECT_EQ(mGame->NewMapData->ID, kHome);
  EXPECT_EQ(mGame->CurSceneWeatherType(), WEATHER_TYPE::FOG);
  // The start time is saved as text and must be the same value as the one in memory, so that a
  // later start can read it back.
  EXPECT_EQ(SaveRecords::GetString("SaleStartTime"), std::to_string(mGame->SaleStartTime));
  EXPECT_GT(mGame->SaleStartTime, 0);
  EXPECT_EQ(SaveRecords::GetInt("SceneEnterCount_1000", 0), 0);

  PlayerDataManager& player = mGame->PlayerData();
  EXPECT_EQ(player.Hungry(), player.MaxHungry());
  EXPECT_EQ(player.Thirsty(), player.MaxThirsty());
  ASSERT_TRUE(player.GetAttributeGameData());
  EXPECT_EQ(player.GetAttributeGameData()->CurHp(), player.GetAttributeGameData()->MaxHp());
  auto slot = player.EquipPackContainer()->GetItemByIndex(kEquipSlot);
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->ItemId(), 100012);
  EXPECT_EQ(slot->Endurance(), 20);
  EXPECT_EQ(slot->StackNum(), 1);
}

TEST_F(SceneFlowTest, AReturningPlayerGoesToTheTitleMenuWithTheSaleClockKept) {
  SaveRecords::SetInt("IsTutorialFinish", kTutorialDone);
  // The value is larger than a 32-bit integer can hold, so it also shows that the text is read
  // back at full width.
  SaveRecords::SetString("SaleStartTime", "63900000000");
  SaveRecords::SetInt("SceneEnterCount_1000", 3);
  Launch();
  EXPECT_EQ(ActiveScene(), "Title");
  EXPECT_EQ(LoadingSceneCtl::NextSceneId, kTitle);
  EXPECT_EQ(mGame->SaleStartTime, 63900000000);
  EXPECT_EQ(SaveRecords::GetInt("SceneEnterCount_1000", 0), 3);  // nothing wiped
}

TEST_F(SceneFlowTest, ALaterChangeRecordsBothMapsAndDropsTheOldMapsTimersAndFire) {
  SaveRecords::SetInt("IsTutorialFinish", kTutorialDone);
  Launch();
  mGame->InitScene(kTitle);  // the title's manager, as its controller makes it
  bool fired = false;
  engine::Scheduler::Instance().AddTimer(0.5f, [&fired] { fired = true; });
  mGame->PlayerData().SetIsNearFire(true);
  LoadingSceneCtl::LoadScene(kResourceMap);
  // No step has run since the call: both map ids are recorded, and the manager and the nearby fire
  // are dropped, before the new scene loads.
  EXPECT_EQ(LoadingSceneCtl::PreSceneId, kTitle);
  EXPECT_EQ(LoadingSceneCtl::NextSceneId, kResourceMap);
  EXPECT_FALSE(mGame->CurSceneManager());
  EXPECT_FALSE(mGame->PlayerData().IsNearFire());
  Steps(kStepsToLoad);
  // The timer belonged to the map that was left, so it must not go off during the steps that load
  // the next one.
  EXPECT_FALSE(fired);
  EXPECT_EQ(ActiveScene(), "Wood");
}

TEST_F(SceneFlowTest, AMissingSceneGoesBackToTheMapLeftOrStopsWithAnError) {
  struct Case {
    bool fromMap;
    const char* scene;
  };
  // The first case leaves from a map and falls back to it; the second has no map to return to and
  // stays in the loading scene.
  for (Case c : {Case{true, "Title"}, Case{false, "LoadingScene"}}) {
    SCOPED_TRACE(c.scene);
    // The ids are static and outlive a case, so the map left in the first one would otherwise
    // serve as a way back in the second.
    LoadingSceneCtl::PreSceneId = -1;
    SaveRecords::SetInt("IsTutorialFinish", kTutorialDone);
    // The game is started once, and the second case goes on with the same one.
    if (!mGame) Launch();
    // The current manager is where LoadScene learns which map is being left; without one,
    // PreSceneId stays at -1.
    if (c.fromMap) mGame->InitScene(kTitle);
    // Only the difference is compared, since the log's count runs on across cases and tests.
    int64_t errors = engine::Log::ErrorCount();
    LoadingSceneCtl::LoadScene(kMissingMap);
    Steps(kStepsToLoad);
    EXPECT_EQ(ActiveScene(), c.scene);
    // With nowhere to go back to the change stops at once: one error, no routing round and round.
    EXPECT_EQ(engine::Log::ErrorCount() - errors, c.fromMap ? 0 : 1);
    EXPECT_EQ(LoadingSceneCtl::NextSceneId, c.fromMap ? kTitle : kMissingMap);
  }
}

TEST_F(SceneFlowTest, TheShownProgressRisesByAtMostAStepAFrame) {
  SaveRecords::SetInt("IsTutorialFinish", kTutorialDone);
  // Launch is not used here, because it would run all its steps at once and hide the progress of
  // the single frames.
  StartGame();
  // The progress is static, so a value left by an earlier test is cleared before the first
  // reading.
  LoadingSceneCtl::LoadingProgress = 0.0f;
  World().LoadScene("LoadingScene");
  float last = LoadingSceneCtl::LoadingProgress;
  float highest = 0.0f;
  for (int i = 0; i < kStepsToLoad; ++i) {
    Steps(1);
    // Only a rise is limited; a fall passes, so the progress may start again from the bottom. The
    // small addition allows for float rounding.
    EXPECT_LE(LoadingSceneCtl::LoadingProgress - last, LoadingSceneCtl::kDefaultLoadSpeed + 1e-6f);
    last = LoadingSceneCtl::LoadingProgress;
    highest = std::max(highest, last);
  }
  // Without this check, a progress that never moved would pass the loop.
  EXPECT_GT(highest, 0.0f);
  EXPECT_EQ(ActiveScene(), "Title");
}

}  // namespace

namespace {

/// The play map's controller on a map's object with three snow materials and both floors.
class SceneControllerTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::RegisterRenderComponents();  // materials are read as render assets
  }
};

TEST_F(SceneControllerTest, ASnowyMapSwitchesItsMaterialsAndFloorToSnow) {
  for (const char* name : {"SnowA", "SnowB", "SnowC"})
    WriteContent(std::string("Materials/") + name + ".json", R"({"material": {"shader": "Diffuse"}})");
  // Materials and MatData are matched by position: the second entry's SnowLevel of 0.5 belongs to
  // SnowB, which is checked below. The material files name the shader Diffuse, which neither case
  // expects, so in both cases the name found must have been set by the controller.
  WriteContent("Scenes/Snowy.json", R"({"objects": [
    {"name": "SnowFloor"}, {"name": "NormalFloor"},
    {"name": "Controller", "components": [
      {"type": "SceneMatList", "SceneSnowMatList": ["Materials/SnowA", "Materials/SnowB", "Materials/SnowC"],
       "MatData": [{"SnowLevel": 0.2}, {"SnowLevel": 0.5}, {"SnowLevel": 0.8, "SnowDirection": [0, 1, 0, 0]}],
       "SnowFloor": "@SnowFloor", "NormalFloor": "@NormalFloor"},
      {"type": "SceneController"}]}]})");
  struct Case {
    int mapId;
    const char* shader;
    bool snowFloor;
  };
  StartGame();
  // The snowy map comes first, so the second case also shows that the shared materials and the
  // floors are switched back.
  for (Case c : {Case{1002, "Custom/BaseDiffuse", true}, Case{kResourceMap, "Mobile/Diffuse", false}}) {
    SCOPED_TRACE(c.mapId);
    // The map is chosen before the scene loads, because the controller reads it when it is
    // created.
    mGame->ChangeScene(c.mapId);
    World().LoadScene("Snowy");
    Steps(1);
    // The controller made the map's manager when it was created.
    ASSERT_TRUE(mGame->CurSceneManager());
    EXPECT_EQ(mGame->CurSceneManager()->CurMapData->ID, c.mapId);
    for (const char* name : {"SnowA", "SnowB", "SnowC"}) {
      // Loading by path gives the shared asset that the controller changed, not a fresh copy of
      // the file.
      auto material = engine::Resources::Load<engine::Material>(std::string("Materials/") + name);
      ASSERT_TRUE(material);
      EXPECT_EQ(material->ShaderName(), c.shader);
    }
    if (c.snowFloor) {
      auto material = engine::Resources::Load<engine::Material>("Materials/SnowB");
      // A missing property gives null, so the check below fails cleanly where at() would throw.
      const engine::ShaderProperty* snow =
          material->Properties().count("_Snow") ? &material->Properties().at("_Snow") : nullptr;
      ASSERT_TRUE(snow);
      EXPECT_FLOAT_EQ(snow->value.x, 0.5f);
    }
    // Looked up again in each case, because loading the scene anew replaces its objects.
    auto* list = World().FindComponent<SceneMatList>();
    ASSERT_TRUE(list && list->SnowFloor && list->NormalFloor);
    EXPECT_EQ(list->SnowFloor->ActiveSelf(), c.snowFloor);
    EXPECT_EQ(list->NormalFloor->ActiveSelf(), !c.snowFloor);
  }
}

}  // namespace
