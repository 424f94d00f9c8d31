/*
 * Plays the game from a test by sending text commands to a driver and parsing its JSON answers.
 * Touches, steps and queries all pass through Command; a touch is followed by one step, so the
 * game sees it before the next command. Paths are looked up in a fresh list of widgets, and a
 * press lands at the centre of the rectangle found there. The waiting methods check a condition,
 * step once and check again, while other helpers read the running game's own objects directly.
 * SetUp makes the home folder, a save or extra content goes into it next, and Launch then starts
 * the driver on it.
 */
#include "tests/play/PlayFixture.h"

#include "engine/core/Engine.h"
#include "engine/object/World.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/records/NPCInitData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/InSceneIcon.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/ChooseMapSceneManager.h"
#include "game/world/GameSceneManager.h"
#include "game/world/MapItemObj.h"
#include "tests/fixtures/Showcase.h"

#include <unistd.h>

namespace play {

namespace {
constexpr int kTitleMap = 998;
constexpr int kWorldMapId = 999;
constexpr int kFirstHomeMap = 600000;
constexpr int kToAMap = 60 * 20;                     // frames a change of map may take, the loading overlays included
constexpr int64_t kStartClockSeconds = 63902865600;  // the driver's start clock, 2026-01-01 12:00, in local seconds
constexpr int kSettle = 40;  // frames for the camera to come round and the arms to blend into place
constexpr const char* kGreeting = "PlayerDialog/Bubble";

/// The centre of a widget's rect [x, y, w, h].
std::pair<float, float> Centre(const nlohmann::json& widget) {
  // A rect of [100, 50, 40, 20] gives (120, 60).
  const auto& rect = widget["rect"];
  return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
}

/// Builds a content folder of real folders and linked files, keeping what is already there.
void LinkTree(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Folders are created for real and only files are linked. Were a folder itself a link, files
  // added by a second call would land in the source tree behind it.
  if (std::filesystem::is_directory(from)) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
      LinkTree(entry.path(), to / entry.path().filename());
  } else if (!std::filesystem::exists(to)) {
    // The first tree linked wins: a file whose relative path is already taken is skipped, not
    // replaced.
    std::filesystem::create_symlink(from, to);
  }
}
}  // namespace

// A prefix that matches nothing returns 0 without failing, so a caller that needs widgets there
// has to check the count.
int PlayFixture::ExpectOnScreen(const ScreenShape& screen, const std::string& prefix) {
  nlohmann::json ui = Ui();
  EXPECT_FALSE(ui["widgets"].empty());
  int checked = 0;
  for (const auto& widget : ui["widgets"]) {
    const auto& r = widget["rect"];
    std::string path = widget["path"].get<std::string>();
    // Matching is from the start of the full path, whereas FindWidget matches from its end.
    if (!path.starts_with(prefix)) continue;
    ++checked;
    // Half a pixel of slack absorbs fractional layout: on a 1280 wide screen a right edge at
    // 1280.4 passes and one at 1281 fails.
    EXPECT_GE(r[0].get<float>(), -0.5f) << path << " at " << screen.name;
    EXPECT_GE(r[1].get<float>(), -0.5f) << path << " at " << screen.name;
    EXPECT_LE(r[0].get<float>() + r[2].get<float>(), screen.width + 0.5f) << path << " at " << screen.name;
    EXPECT_LE(r[1].get<float>() + r[3].get<float>(), screen.height + 0.5f) << path << " at " << screen.name;
  }
  return checked;
}

void PlayFixture::UseFixtureContent() {
  static bool registered = false;  // components register once a process
  if (!registered) RegisterShowcaseComponents();
  registered = true;
  // The links live inside the home folder, so they go with it at the end of the test; removing a
  // link leaves the file it points to alone.
  std::filesystem::path content = mHome / "content";
  LinkTree(FOGBOUND_CONTENT_DIR, content);
  LinkTree(FOGBOUND_FIXTURE_CONTENT_DIR, content);
  // Launch reads this when it fills the options, so a call after Launch has effect only from the
  // next launch.
  mContent = content.string();
}

void PlayFixture::SetUp() {
  // Process id and test name together keep tests that run side by side out of each other's
  // folders.
  mHome = std::filesystem::temp_directory_path() / ("fogbound-play-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // A folder left by an earlier run under the same name would otherwise give this test an old
  // save.
  std::filesystem::remove_all(mHome);
  std::filesystem::create_directories(mHome);
}

void PlayFixture::TearDown() {
  // The game is destroyed before its folder is deleted, so it is not running while its files
  // disappear.
  mGame.reset();
  std::error_code error;
  // With an error code passed in, a failed deletion does not throw out of the teardown.
  std::filesystem::remove_all(mHome, error);
}

void PlayFixture::Launch(int width, int height, uint64_t seed) {
  // Dropping the old driver first keeps two from existing at once; assigning the new one alone
  // would build it before destroying the old.
  mGame.reset();
  Playtest::Options options;
  options.home = mHome.string();
  options.width = width;
  options.height = height;
  options.seed = seed;
  options.content = mContent.empty() ? std::string(FOGBOUND_CONTENT_DIR) : mContent;
  mGame = std::make_unique<Playtest>(options);
  std::string message;
  ASSERT_TRUE(mGame->Start(message)) << message;
}

nlohmann::json PlayFixture::Command(const std::string& line) {
  nlohmann::json answer = nlohmann::json::parse(mGame->Run(line));
  // This check does not stop the test, and the answer is returned even when it holds an error.
  EXPECT_FALSE(answer.contains("error")) << line << " -> " << answer.dump();
  return answer;
}

void PlayFixture::Steps(int count) { Command("step " + std::to_string(count)); }
nlohmann::json PlayFixture::Ui() { return Command("ui"); }
nlohmann::json PlayFixture::State() { return Command("state"); }

nlohmann::json PlayFixture::FindWidget(const std::string& path) {
  nlohmann::json ui = Ui();
  for (const auto& widget : ui["widgets"]) {
    std::string full = widget["path"].get<std::string>();
    // The slash makes a match start at a whole path part: "Close" finds "BagRoot/Close" but not
    // "BagRoot/BtnClose". When several widgets match, the first in the driver's list is taken.
    if (full == path || (full.size() > path.size() && full.ends_with("/" + path))) return widget;
  }
  return nullptr;
}

void PlayFixture::Tap(const std::string& path, int finger) {
  Press(path, finger);
  Release(finger);
}

void PlayFixture::DismissAdverts() {
  // Closing the advert goes through Tap and Press, which calls back here; mDismissing ends that
  // recursion at once.
  if (!mDismissAdverts || mDismissing || !engine::Engine::Exists()) return;
  if (!engine::Engine::Current().GetWorld().FindObject(kInterstitial)) return;
  std::string close = std::string(kInterstitial) + "/Frame/Close";
  // An advert whose close button cannot be touched yet is left for the next call, without failing
  // the test.
  if (!Touchable(close)) return;
  mDismissing = true;
  Tap(close);
  mDismissing = false;
}

void PlayFixture::Press(const std::string& path, int finger) {
  // This comes before the lookup so that the widget's position and touchable flag are read after
  // any advert has been closed.
  DismissAdverts();
  nlohmann::json widget = FindWidget(path);
  ASSERT_FALSE(widget.is_null()) << "no visible widget " << path;
  ASSERT_TRUE(widget["touchable"].get<bool>()) << path << " cannot be touched";
  auto [x, y] = Centre(widget);
  PressAt(x, y, finger);
}

void PlayFixture::PressAt(float x, float y, int finger) {
  Command("down " + std::to_string(finger) + " " + std::to_string(x) + " " + std::to_string(y));
  Steps(1);
}

void PlayFixture::MoveTo(float x, float y, int finger) {
  Command("move " + std::to_string(finger) + " " + std::to_string(x) + " " + std::to_string(y));
  Steps(1);
}

void PlayFixture::Release(int finger) {
  Command("up " + std::to_string(finger));
  Steps(1);
}

void PlayFixture::Drag(float fromX, float fromY, float toX, float toY, int steps, int finger) {
  PressAt(fromX, fromY, finger);
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    // The last move has t equal to 1 and so ends on the target. From 400 to 880 in 6 steps, the
    // finger goes down at 400 and moves to 480, 560, 640, 720, 800 and 880.
    MoveTo(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t, finger);
  }
  Release(finger);
}

bool PlayFixture::Until(const std::function<bool()>& condition, int maxSteps, const std::string& what) {
  for (int i = 0; i < maxSteps; ++i) {
    DismissAdverts();
    if (condition()) return true;
    Steps(1);
  }
  // One more look after the last step, so a condition that this step made true still counts. With
  // maxSteps of 60 the condition is checked up to 61 times.
  bool met = condition();
  EXPECT_TRUE(met) << "never happened: " << what;
  return met;
}

bool PlayFixture::Touchable(const std::string& path) {
  auto widget = FindWidget(path);
  return !widget.is_null() && widget["touchable"].get<bool>();
}

bool PlayFixture::OnMap(int mapId) {
  auto state = State();
  // The type is tested first because get<int> throws when the value is not a number.
  return state["map"].is_number() && state["map"].get<int>() == mapId;
}

MainPlayerCtl* PlayFixture::Player() { return ObjManager::MainPlayer().Get(); }

PlayerDataManager& PlayFixture::Data() { return GameManager::Instance()->PlayerData(); }

std::vector<NPCCtl*> PlayFixture::Npcs() {
  std::vector<NPCCtl*> npcs;
  auto* game = GameManager::Instance();
  auto manager = game ? game->CurSceneManager() : nullptr;
  if (!manager) return npcs;
  // The list holds characters of a base type; the cast leaves out empty entries and those that are
  // not NPCCtl.
  for (const auto& character : manager->CurSceneNpcList)
    if (auto* npc = dynamic_cast<NPCCtl*>(character.Get())) npcs.push_back(npc);
  return npcs;
}

NPCCtl* PlayFixture::SpawnNpc(int npcDataId, float x, float z) {
  auto manager = std::dynamic_pointer_cast<GameSceneManager>(GameManager::Instance()->CurSceneManager());
  auto row = DataManager::GetNpcDataById(npcDataId);
  EXPECT_TRUE(manager && row) << "no play map or no NPC row " << npcDataId;
  if (!manager || !row) return nullptr;
  engine::RaycastHit hit;
  EXPECT_TRUE(SceneManager::GetSceneHitInfo(x, z, hit, SceneManager::kAllLayers))
      << "no ground under " << x << ", " << z;
  auto record = std::make_shared<NPCInitData>();
  record->Pos = hit.point;
  record->NpcDataId = npcDataId;
  record->Hp = row->Hp;
  record->IsNeedSave = false;
  // Counted before the request, so an NPC added during the GetNPC call itself is also noticed.
  size_t before = Npcs().size();
  // The callback may run on a later step, so it holds the map weakly: it neither keeps the map
  // alive nor uses one that has gone.
  std::weak_ptr<SceneManager> weak = manager;
  ObjManager::Instance()->GetNPC(record, [weak](engine::Object* obj, const std::shared_ptr<NPCInitData>& data) {
    auto self = std::dynamic_pointer_cast<GameSceneManager>(weak.lock());
    if (self && data) self->OnGetNPC(obj, *data);
  });
  if (!Until([&] { return Npcs().size() > before; }, 60 * 5, "the NPC's model")) return nullptr;
  // The wait ends when the list has grown, and its last entry is taken as the new NPC.
  return Npcs().back();
}

BuildingItemObj* PlayFixture::Building(int sceneItemId) {
  for (auto& obj : GameManager::Instance()->CurSceneManager()->CurSceneItemObjList) {
    auto* building = dynamic_cast<BuildingItemObj*>(obj.Get());
    if (building && building->CurData() && building->CurData()->ItemData() &&
        building->CurData()->ItemData()->ID == sceneItemId)
      return building;
  }
  return nullptr;
}

void PlayFixture::TapIcon(BuildingItemObj& building) {
  InSceneIcon* icon = building.ProduceBtn();
  ASSERT_NE(icon, nullptr) << "the building has its icon";
  engine::IVec2 screen = mGame->Host().DrawableSize();
  // Evaluated anew after each turn, since the icon's place in the view changes with the camera.
  auto view = [&] { return engine::Camera::Main()->WorldToViewportPoint(icon->GetObject().Position()); };
  engine::Vec3 at = view();
  for (int turn = 0; turn < 30 && (at.z <= 0.0f || at.x < 0.25f || at.x > 0.75f || at.y < 0.3f || at.y > 0.8f);
       ++turn) {
    // An icon behind the camera or right of the middle drags the finger right, otherwise left. On
    // a 1280 by 720 screen that is from 640 to 720 or to 560, at height 216.
    float push = at.z <= 0.0f || at.x > 0.5f ? 80.0f : -80.0f;
    Drag(screen.x * 0.5f, screen.y * 0.3f, screen.x * 0.5f + push, screen.y * 0.3f, 10);
    Steps(10);
    at = view();
  }
  ASSERT_GT(at.z, 0.0f) << "the icon is in front of the camera";
  // Viewport height counts upwards and touch height downwards, hence the flip: (0.5, 0.6) at 1280
  // by 720 is pressed at (640, 288).
  PressAt(at.x * screen.x, (1.0f - at.y) * screen.y);
  Steps(1);
  Release();
  Steps(1);
}

MapItemObj* PlayFixture::Place(int id) {
  ChooseMapSceneManager* manager = ChooseMapSceneManager::Current();
  if (!manager) return nullptr;
  for (auto& item : manager->mCurMapItemList)
    if (item && item->Id() == id) return item.Get();
  return nullptr;
}

std::pair<float, float> PlayFixture::PlaceOnScreen(int id) {
  MapItemObj* item = Place(id);
  engine::Camera* camera = engine::Camera::Main();
  if (!item || !camera) return {-1.0f, -1.0f};
  // Aims one unit above the model's origin instead of at the origin itself.
  engine::Vec3 v = camera->WorldToViewportPoint(item->GetObject().Position() + engine::Vec3(0, 1.0f, 0));
  engine::IVec2 size = camera->TargetPixels();
  return {v.x * size.x, (1.0f - v.y) * size.y};
}

void PlayFixture::TapPlace(int id) {
  auto [x, y] = PlaceOnScreen(id);
  // Catches the (-1, -1) that PlaceOnScreen gives for a missing place, and also a place off the
  // left edge.
  ASSERT_GE(x, 0.0f) << "place " << id;
  PressAt(x, y);
  Steps(1);
  Release();
  Steps(30);
}

void PlayFixture::BringIntoView(int id) {
  engine::IVec2 size = engine::Camera::Main()->TargetPixels();
  for (int tries = 0; tries < 12; ++tries) {
    auto [x, y] = PlaceOnScreen(id);
    engine::Vec2 at(x, y), centre(size.x * 0.5f, size.y * 0.55f);
    // At 1280 by 720 this accepts x between 256 and 1024 and y between 216 and 576.
    if (at.x > size.x * 0.2f && at.x < size.x * 0.8f && at.y > size.y * 0.3f && at.y < size.y * 0.8f) return;
    // Each drag covers at most 300 pixels per axis, so a far place takes several. A place 860
    // pixels right of the centre starts the finger 300 to the right, and the rest is measured
    // again on the next try.
    engine::Vec2 step = glm::clamp(at - centre, engine::Vec2(-300.0f), engine::Vec2(300.0f));
    // The map follows the finger: dragging from the place towards the centre brings it there.
    Drag(centre.x + step.x, centre.y + step.y, centre.x, centre.y, 12);
    Steps(60 * 2);
  }
  ADD_FAILURE() << "place " << id << " never came into view";
}

void PlayFixture::WriteReturningSave() {
  // Opened on the same home folder that Launch hands to the driver.
  engine::Prefs prefs(mHome.string());
  // The start and world-map tutorials are behind them, and they were asked to rate the game on that first visit.
  prefs.SetInt("IsTutorialFinish", (1 << static_cast<int>(TUTORIAL_TYPE::START_TUTORIAL)) |
                                       (1 << static_cast<int>(TUTORIAL_TYPE::MAP_TUTORIAL)));
  prefs.SetInt("RateFlag", 1);
  // Today's daily reward is already taken, so the title menu opens on its own menu rather than the reward.
  prefs.SetInt("daily_bonus_day", 0);
  // Uses the driver's own start clock, so the reward's day matches the day on which the game
  // starts.
  prefs.SetString("daily_bonus_time", std::to_string(kStartClockSeconds));
  ASSERT_TRUE(prefs.Commit());
}

void PlayFixture::EnterHomeReturning(int width, int height) {
  // A fatal assertion leaves only the function it stands in, so the wrapper is needed to stop here
  // too when the save could not be written.
  ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
  Launch(width, height);
  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("Main"); }, kToAMap, "the title menu"))
      << State().dump().substr(0, 300);
  Tap("Main");
  ASSERT_TRUE(Until([&] { return OnMap(kFirstHomeMap) && Player() && Touchable("Begin"); }, kToAMap, "the greeting"));
  Tap("Begin");
}

void PlayFixture::EnterWorldMapReturning(const std::string& ready) {
  ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
  {
    // Standing at home with its travel events drawn: CONTINUE leads onto the world map.
    engine::Prefs prefs(mHome.string());
    // These keys are added to the save written just above, and the block closes this Prefs before
    // the game is launched.
    prefs.SetInt("GameProcessID", 1);
    prefs.SetString("Location", "1_1_0_0_1_0_99_0");
    ASSERT_TRUE(prefs.Commit());
  }
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("Main"); }, kToAMap, "the title menu"));
  Tap("Main");
  ASSERT_TRUE(Until([&] { return OnMap(kWorldMapId) && Touchable(ready); }, kToAMap, "the world map"));
}

void PlayFixture::EnterHomeNew(int width, int height) {
  Launch(width, height);
  // No save is written here, so an untouched home folder leads straight to the first home map, and
  // the wait does not look for a title menu.
  ASSERT_TRUE(Until([&] { return OnMap(kFirstHomeMap) && Player() && Touchable("BeginGameRoot/Frame/Begin"); }, kToAMap,
                    "the begin window on the first home map"));
  Tap("BeginGameRoot/Frame/Begin");
}

void PlayFixture::EnterHomeAndSettle(int width, int height, const std::vector<std::string>& controls) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning(width, height));
  auto ready = [&] {
    // All the controls must be touchable in the same check; an empty list passes at once.
    for (const std::string& control : controls)
      if (!Touchable(control)) return false;
    return true;
  };
  ASSERT_TRUE(Until(ready, kToAMap, "the controls"));
  Steps(kSettle);
  AwaitGreetingGone();
}

void PlayFixture::AwaitGreetingGone() {
  // Gives the remark up to 240 steps to appear. Without this the wait below could succeed before
  // the remark had come; if it does not come at all, that wait passes at once.
  for (int frame = 0; frame < 60 * 4 && FindWidget(kGreeting).is_null(); ++frame) Steps(1);
  ASSERT_TRUE(Until([&] { return FindWidget(kGreeting).is_null(); }, 60 * 15, "the remark gone"));
}

void PlayFixture::SendMapNpcsAway() {
  // Npcs returns a list of its own, so moving and switching off the characters cannot disturb the
  // loop.
  for (NPCCtl* npc : Npcs()) {
    npc->DisableNavMeshAgent();
    npc->SetPosition(npc->Position() + engine::Vec3(0.0f, -200.0f, 0.0f));
    npc->GetObject().SetActive(false);
  }
}

std::pair<float, float> PlayFixture::CentreOf(const std::string& path) {
  nlohmann::json widget = FindWidget(path);
  // ASSERT cannot be used in a function that returns a value, so a missing widget is recorded as a
  // failure and (0, 0) is returned.
  EXPECT_FALSE(widget.is_null()) << path;
  if (widget.is_null()) return {0.0f, 0.0f};
  const auto& r = widget["rect"];
  return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
}

std::string PlayFixture::BackPackCellHolding(int itemId) {
  const auto& items = Data().BackPackContainer()->ItemList();
  // A cell's number is the item's index in the container, so an item third in the list is in
  // Cell2. With several stacks the first is returned.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]->ItemId() == itemId) return "BackPackRoot/Frame/Bag/ItemRoot/Cell" + std::to_string(i);
  return "";
}

std::shared_ptr<ItemDataGameData> PlayFixture::GiveNew(int itemId, int count, int endurance) {
  ItemContainer& pack = *Data().BackPackContainer();
  ItemDataGameData stack(ITEM_CONTAINER_TYPE::BACK_PACK);
  stack.SetItemId(itemId);
  stack.SetStackNum(count);
  // Only items with equipment data get an endurance. A negative argument means the table's full
  // value, while 0 is taken as given.
  if (stack.GetEquipData()) stack.SetEndurance(endurance >= 0 ? endurance : stack.GetEquipData()->Endurance);
  if (!pack.AddItem(stack)) return nullptr;
  auto cells = pack.GetItemByItemId(itemId);
  return cells.empty() ? nullptr : cells.back();
}

nlohmann::json PlayFixture::Shot(const std::string& name) {
  std::filesystem::path folder = std::filesystem::path(FOGBOUND_SCREENSHOT_DIR);
  // The folder is made before the driver is asked to write the picture into it.
  std::filesystem::create_directories(folder);
  return Command("shot " + (folder / (name + ".png")).string());
}

}  // namespace play
