// Random play from saves at several stages of the game: touches, drags, pinches, keys, changes of screen size and
// jumps of the wall clock, then a short way out (close buttons, the back key, the tutorial's hole) that must reach a
// map the player can play on, or the title menu, within a bounded number of frames. A tutorial's mask must keep
// its hole on the screen all the while. With FOGBOUND_LONG set each run plays 100,000 frames instead of 500;
// FOGBOUND_FRAMES sets another number (a run of a length between the two).
// Memory over many changes of map is measured here too.

#include "engine/core/Engine.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameManager.h"
#include "tests/play/PlayFixture.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace play {
namespace {

constexpr int kTitle = 998;
constexpr int kWorldMap = 999;
constexpr int kHome = 600000;
constexpr int kForest = 10091;
constexpr int kToAMap = 60 * 20;
constexpr int kWayOutFrames = 60 * 90;                     // the longest way out a player may need: a minute and a half
constexpr int64_t kStartTicks = 1767268800 + 62135596800;  // the driver's start clock in the game's seconds
constexpr const char* kStick = "JoyStickRoot/Ring";
constexpr int kHoleFollows = 10;  // frames the tutorial's overlay may take to follow a moved target

bool Long() { return std::getenv("FOGBOUND_LONG") != nullptr; }

/// The last part of a widget's path.
std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

enum class Stage { NewPlayer, Home, Trip, ResourceMap, DeathOffer };

struct RandomRun {
  Stage stage;
  int shard;
};

std::string NameOf(const RandomRun& run) {
  static const char* names[] = {"NewPlayer", "Home", "Trip", "ResourceMap", "DeathOffer"};
  return std::string(names[static_cast<int>(run.stage)]) + "_" + std::to_string(run.shard);
}

void PrintTo(const RandomRun& run, std::ostream* os) { *os << NameOf(run); }

class HardToBreakTest : public PlayFixture, public ::testing::WithParamInterface<RandomRun> {
 protected:
  void Enter(Stage stage) {
    switch (stage) {
      case Stage::NewPlayer:  // a new player's first minutes, under the tutorial's mask
        return EnterHomeNew();
      case Stage::Home:
        return EnterHomeAndSettle(1280, 720);
      case Stage::Trip: {  // on the world map, walking to the next place
        ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
        {
          engine::Prefs prefs(mHome.string());
          prefs.SetInt("GameProcessID", 1);
          prefs.SetString("Location", "1_2_" + std::to_string(kStartTicks - 20) + "_0_1_0_99_0");
          ASSERT_TRUE(prefs.Commit());
        }
        Launch();
        ASSERT_TRUE(Until([&] { return OnMap(kTitle) && Touchable("Main"); }, kToAMap, "the title menu"));
        Tap("Main");
        ASSERT_TRUE(Until([&] { return OnMap(kWorldMap); }, kToAMap, "the world map"));
        return;
      }
      case Stage::ResourceMap:
        ASSERT_NO_FATAL_FAILURE(EnterHomeAndSettle(1280, 720));
        GameManager::Instance()->LoadScene(kForest, WEATHER_TYPE::SUN, false);
        ASSERT_TRUE(Until([&] { return OnMap(kForest) && Player(); }, kToAMap, "the forest"));
        return;
      case Stage::DeathOffer: {  // a death left at its offer, met on the next start
        ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
        {
          engine::Prefs prefs(mHome.string());
          prefs.SetInt("DeadFlag", 1);
          prefs.SetInt("DeadType", 0);
          prefs.SetInt("DeadParam", 1);
          prefs.SetInt("GameProcessID", 1);
          ASSERT_TRUE(prefs.Commit());
        }
        Launch();
        ASSERT_TRUE(Until([&] { return OnMap(kTitle) && Touchable("Main"); }, kToAMap, "the title menu"));
        Tap("Main");
        ASSERT_TRUE(Until([&] { return Touchable("DeadUIRoot/Frame/Buttons/Yes"); }, 60 * 3, "the death's summary"));
        return;
      }
    }
  }

  /// The tutorial's hole, when its mask is up.
  std::optional<std::array<float, 4>> Hole() {
    auto hole = State()["tutorial"]["hole"];
    if (hole.is_null()) return std::nullopt;
    return std::array<float, 4>{hole[0].get<float>(), hole[1].get<float>(), hole[2].get<float>(), hole[3].get<float>()};
  }

  /// Whether the tutorial's hole, if there is one, has its middle on the screen.
  bool HoleOnScreen() {
    auto hole = Hole();
    if (!hole) return true;
    float cx = (*hole)[0] + (*hole)[2] / 2, cy = (*hole)[1] + (*hole)[3] / 2;
    return cx >= 0 && cy >= 0 && cx <= mWidth && cy <= mHeight;
  }

  /// A mask whose hole lies off the screen would leave the player nothing to touch. The overlay follows its
  /// target at the next frame, so a hole is given a few frames to come back.
  void ExpectHoleOnScreen() {
    if (HoleOnScreen()) return;
    for (int frame = 0; frame < kHoleFollows && !HoleOnScreen(); ++frame) Steps(1);
    EXPECT_TRUE(HoleOnScreen()) << "the tutorial's hole off a " << mWidth << "x" << mHeight << " screen at step "
                                << State()["tutorialStep"].dump() << ", frame " << Frames() << ", overlay "
                                << State()["tutorial"].dump();
  }

  /// Whether the player has somewhere to go on: the title menu, the world map, or a play map's stick or the
  /// tutorial's hole, each taking a touch.
  bool Playable() {
    nlohmann::json state = State();
    if (!state["map"].is_number()) return false;
    int map = state["map"].get<int>();
    if (map == kTitle) return Touchable("Main");
    if (map == kWorldMap) return Touchable("ChooseMapBaseRoot/Energy");
    return Touchable(kStick) || !state["tutorial"]["hole"].is_null();
  }

  /// What a player does to get out of where they are: the tutorial's hole, a close or answer button, or the back key.
  bool FindWayOut() {
    for (int frame = 0; frame < kWayOutFrames; frame += 10) {
      if (Playable()) return true;
      auto hole = Hole();
      if (hole && HoleTakesTouchAt((*hole)[0] + (*hole)[2] / 2, (*hole)[1] + (*hole)[3] / 2)) {
        PressAt((*hole)[0] + (*hole)[2] / 2, (*hole)[1] + (*hole)[3] / 2);
        Release();
      } else if (std::string way = WayOutButton(); !way.empty()) {
        Tap(way);
      } else {
        Command("key Escape");
      }
      Steps(10);
    }
    return Playable();
  }

  /// A touchable button that closes, answers or goes on; empty when there is none.
  std::string WayOutButton() {
    static const char* kWays[] = {"Close", "CloseBtn", "Back", "No",   "Yes",     "Ok",      "OK",
                                  "Begin", "Continue", "Skip", "Main", "Confirm", "Collect", "Claim"};
    nlohmann::json ui = Ui();
    for (const char* way : kWays)
      for (const auto& widget : ui["widgets"]) {
        std::string path = widget["path"].get<std::string>();
        if (widget["touchable"].get<bool>() && LastPart(path) == way) return path;
      }
    return {};
  }

  /// The paths of every widget that takes a touch, for a failure's message.
  /// Whether a touch on the tutorial's hole reaches what the overlay lifted there: an advert over it takes the touch
  /// first, and must be closed before.
  bool HoleTakesTouchAt(float x, float y) {
    const nlohmann::json ui = Ui();  // kept whole: a range over a part of a temporary would outlive it
    for (const auto& widget : ui["widgets"]) {
      const auto& r = widget["rect"];
      if (widget["touchable"].get<bool>() &&
          widget["path"].get<std::string>().find("TutorialUIRoot/") != std::string::npos && x >= r[0].get<float>() &&
          x <= r[0].get<float>() + r[2].get<float>() && y >= r[1].get<float>() &&
          y <= r[1].get<float>() + r[3].get<float>())
        return true;
    }
    return false;
  }

  std::string TouchableList() {
    std::string list;
    const nlohmann::json ui = Ui();
    for (const auto& widget : ui["widgets"])
      if (widget["touchable"].get<bool>()) list += widget["path"].get<std::string>() + " ";
    return list.empty() ? "none" : list;
  }

  /// Frames run since the game started.
  int Frames() { return static_cast<int>(std::lround(mGame->Host().RealSeconds() * 60.0)); }

  /// One random act of a player who presses anything.
  void RandomAct(std::mt19937_64& random) {
    auto x = [&] { return static_cast<float>(random() % static_cast<unsigned>(mWidth)); };
    auto y = [&] { return static_cast<float>(random() % static_cast<unsigned>(mHeight)); };
    auto pause = [&](int most) { Steps(1 + static_cast<int>(random() % most)); };
    switch (random() % 16) {
      case 0:
      case 1:
      case 2: {  // a tap anywhere
        PressAt(x(), y());
        pause(3);
        Release();
        break;
      }
      case 3:
      case 4:
      case 5: {  // a tap on something that takes it
        nlohmann::json widgets = Ui()["widgets"];
        std::vector<std::string> touchable;
        for (const auto& widget : widgets)
          if (widget["touchable"].get<bool>()) touchable.push_back(widget["path"].get<std::string>());
        if (!touchable.empty()) Tap(touchable[random() % touchable.size()]);
        break;
      }
      case 6:
      case 7: {  // a drag, or a finger held on the stick side
        float fromX = x(), fromY = y(), toX = x(), toY = y();
        int steps = 2 + static_cast<int>(random() % 30);
        Drag(fromX, fromY, toX, toY, steps, static_cast<int>(random() % 2));
        break;
      }
      case 8: {  // a pinch
        PressAt(x(), y(), 1);
        PressAt(x(), y(), 2);
        pause(2);
        MoveTo(x(), y(), 1);
        MoveTo(x(), y(), 2);
        pause(4);
        Release(1);
        Release(2);
        break;
      }
      case 9:
      case 10: {  // a key
        static const char* kKeys[] = {"Escape", "W", "A", "S", "D", "E", "J", "Space", "B", "R", "Q", "C"};
        Command(std::string("key ") + kKeys[random() % std::size(kKeys)]);
        break;
      }
      case 11: {  // a new screen size, of the landscape shapes the game is laid out for
        if (random() % 4) break;
        const ScreenShape& shape = kScreenShapes[random() % std::size(kScreenShapes)];
        mWidth = shape.width;
        mHeight = shape.height;
        mGame->Host().SetSize({mWidth, mHeight});
        break;
      }
      case 12: {  // the wall clock set forward or back: minutes, hours or days
        if (random() % 3) break;
        static const double kJumps[] = {-86400.0 * 3, -3600, -60, 30, 600, 3600 * 5, 86400, 86400 * 8};
        Command("skip " + std::to_string(kJumps[random() % std::size(kJumps)]));
        break;
      }
      default:
        pause(random() % 8 == 0 ? 120 : 12);
        break;
    }
    ExpectHoleOnScreen();
  }

  int mWidth = 1280, mHeight = 720;
};

TEST_P(HardToBreakTest, RandomPlayLeavesAWayOut) {
  const RandomRun& run = GetParam();
  // Adverts stay as they come: closing one is part of the way out.
  mDismissAdverts = false;
  ASSERT_NO_FATAL_FAILURE(Enter(run.stage));
  int budget = Long() ? 100000 : 500;
  if (const char* frames = std::getenv("FOGBOUND_FRAMES")) budget = std::max(1, std::atoi(frames));
  std::mt19937_64 random(1000 + static_cast<uint64_t>(run.stage) * 100 + run.shard);
  int start = Frames();
  while (Frames() - start < budget && !HasFatalFailure()) {
    RandomAct(random);
    // Every so often all fingers are lifted, a player's hand leaves the screen.
    if (random() % 64 == 0)
      for (int finger = 0; finger < 3; ++finger) Release(finger);
  }
  for (int finger = 0; finger < 3; ++finger) Release(finger);
  Steps(2);
  int frames = Frames() - start;
  EXPECT_TRUE(FindWayOut()) << "no way out after " << frames << " frames; open windows " << State()["windows"].dump()
                            << ", tutorial step " << State()["tutorialStep"].dump() << " " << State()["tutorial"].dump()
                            << "; touchable: " << TouchableList();
  std::printf("%s: %d random frames, ended on map %s\n", NameOf(run).c_str(), frames, State()["map"].dump().c_str());
  EXPECT_EQ(State()["errors"].get<int>(), 0) << "errors logged in random play";
}

std::vector<RandomRun> Runs() {
  std::vector<RandomRun> runs;
  for (Stage stage : {Stage::NewPlayer, Stage::Home, Stage::Trip, Stage::ResourceMap, Stage::DeathOffer})
    for (int shard = 0; shard < 4; ++shard) runs.push_back({stage, shard});
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Stages, HardToBreakTest, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<RandomRun>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace play

namespace play {
namespace {

/// The process's resident memory in megabytes.
double ResidentMB() {
  // What the allocator holds free goes back first, so the figure follows what the game keeps, not the slack.
  malloc_trim(0);
  long pages = 0, resident = 0;
  if (FILE* file = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(file);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the address checker holds freed memory back on purpose: its size says nothing
#else
constexpr bool kSanitized = false;
#endif

class MapChangeMemoryTest : public PlayFixture {
 protected:
  /// Draws the map once, so that its meshes, textures and passes are made in the drawing driver too.
  void Draw() { Command("shot " + (mHome / "round.png").string()); }
};

TEST_F(MapChangeMemoryTest, MemoryDoesNotGrowAfterTheFirstRound) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeAndSettle(1280, 720));
  // A round is two changes of map: out to the forest and back home. The first round warms the caches.
  int rounds = Long() ? 100 : 6;
  double firstMB = 0, peakMB = 0, halfMB = 0, lastMB = 0;
  size_t firstObjects = 0;
  for (int round = 1; round <= rounds && !HasFailure(); ++round) {
    GameManager::Instance()->LoadScene(kForest, WEATHER_TYPE::SUN, false);
    ASSERT_TRUE(Until([&] { return OnMap(kForest) && Touchable(kStick); }, kToAMap, "the forest"));
    Steps(30);
    Draw();
    GameManager::Instance()->LoadScene(kHome, WEATHER_TYPE::SUN, false);
    ASSERT_TRUE(Until([&] { return OnMap(kHome) && Touchable(kStick); }, kToAMap, "home"));
    Steps(30);
    Draw();
    double mb = ResidentMB();
    size_t objects = engine::Engine::Current().GetWorld().ObjectCount();
    size_t assets = engine::Resources::CachedCount();
    std::printf("round %d: %.1f MB resident, %zu objects, %zu assets\n", round, mb, objects, assets);
    if (round == 1) {
      firstMB = mb;
      firstObjects = objects;
      continue;
    }
    peakMB = std::max(peakMB, mb);
    lastMB = mb;
    if (round == rounds / 2) halfMB = mb;
    // The store keeps each file it ever loaded once, by design: it grows only as a later round meets another time
    // of day or weather (another sky), so its count is shown, not held to the first round's.
    EXPECT_LE(objects, firstObjects + firstObjects / 50) << "round " << round << " left objects behind";
    // Each reading hands the allocator's free memory back first, so what is left is what the game and the drawing
    // driver hold; a leak of a map's worth a round would pass this within a few rounds.
    if (!kSanitized) {
      EXPECT_LE(mb, firstMB + std::max(14.0, firstMB * 0.05)) << "round " << round;
    }
  }
  std::printf("%d rounds (%d changes of map): first %.1f MB, highest after %.1f MB, last %.1f MB\n", rounds, rounds * 2,
              firstMB, peakMB, lastMB);
  // A leak grows with every round; the allocator's slack levels off. The second half of a long run must be flat.
  if (!kSanitized && rounds >= 20) {
    EXPECT_LE(lastMB - halfMB, 3.0) << "resident memory still grew over the second half of the rounds";
  }
}

}  // namespace
}  // namespace play
