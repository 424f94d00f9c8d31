// The desktop host turns SDL's events into the game's fingers and keys, and keeps its folders private.

#include "engine/host/SdlHost.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

// Opens a real host window for each test, with its user folder under a temporary one. Tests put
// SDL events in the queue, let the host translate them and read the result from Input.
class SdlHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs at the same time out of each other's folders; one left behind
    // under the same id is removed first.
    mFolder = std::filesystem::temp_directory_path() / ("fogbound-host-" + std::to_string(::getpid()));
    std::filesystem::remove_all(mFolder);
    // The user folder lands under XDG_DATA_HOME: keep it inside the test's own folder.
    ::setenv("XDG_DATA_HOME", mFolder.c_str(), 1);
    // Without a display SDL draws offscreen. The 0 leaves a driver alone that the environment has
    // already chosen.
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    SdlHost::Options options;
    options.size = {400, 300};
    mHost = SdlHost::Open(options, error);
    // A machine that can open no window skips the test. TearDown still runs then, and resetting
    // the empty pointer does nothing.
    if (!mHost) GTEST_SKIP() << "no window: " << error;
  }
  void TearDown() override {
    mHost.reset();
    std::error_code error;
    // The form with an error code does not throw, so a failed cleanup cannot fail the test.
    std::filesystem::remove_all(mFolder, error);
  }

  /// Polls the host and takes one step's worth of input.
  void Poll() {
    // Polling hands the queued events to Input, and BeginStep makes them visible as this step's
    // input, so the order matters.
    mHost->PollEvents();
    Input::Instance().BeginStep();
  }

  // SDL copies the event into its queue, so the address of a parameter is enough.
  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    // Motion and button are separate members of SDL's event union, so the position goes into the
    // one that fits the type.
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    return event;
  }

  std::filesystem::path mFolder;
  std::unique_ptr<SdlHost> mHost;
};

TEST_F(SdlHostTest, UserFolderAndCacheArePrivate) {
  struct stat info {};
  ASSERT_EQ(::stat(mHost->UserFolder().c_str(), &info), 0) << mHost->UserFolder();
  // The mask drops the file type bits. 0700 leaves access to the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_TRUE(mHost->UserFolder().starts_with(mFolder.string()));
  ASSERT_EQ(::stat(mHost->CacheFolder().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(mHost->CacheFolder(), mHost->UserFolder() + "/cache");
}

// Down and move arrive in one step and must stay two events in order. The key is pushed as SDL's
// lower-case w but asked for as "W".
TEST_F(SdlHostTest, MouseIsFingerZeroAndKeysKeepTheirNames) {
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  Push(Mouse(SDL_MOUSEMOTION, 30, 40));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_w;
  Push(key);
  Poll();
  auto& events = Input::Instance().FingerEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, FingerEvent::Kind::Down);
  EXPECT_EQ(events[0].finger, 0);
  EXPECT_EQ(events[0].position, Vec2(10, 20));
  EXPECT_EQ(events[1].position, Vec2(30, 40));
  EXPECT_TRUE(Input::Instance().KeyPressed("W"));
  key.type = SDL_KEYUP;
  Push(key);
  key.key.keysym.sym = SDLK_ESCAPE;
  key.type = SDL_KEYDOWN;
  Push(key);
  Push(Mouse(SDL_MOUSEBUTTONUP, 30, 40));
  Poll();
  EXPECT_TRUE(Input::Instance().KeyReleased("W"));
  EXPECT_TRUE(Input::Instance().KeyPressed("Escape"));
  // The first step's two events are gone; only the lift remains.
  ASSERT_EQ(Input::Instance().FingerEvents().size(), 1u);
  EXPECT_EQ(Input::Instance().FingerEvents()[0].kind, FingerEvent::Kind::Up);
}

TEST_F(SdlHostTest, WheelIsATwoFingerPinchThatLiftsWhenTheWheelStops) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  wheel.wheel.preciseY = 2.0f;
  Push(wheel);
  Poll();
  // Measures the distance between the two pinch fingers. A missing finger would count as the
  // origin, so their number is checked first.
  auto gap = [] {
    Vec2 a(0.0f), b(0.0f);
    for (auto& [finger, at] : Input::Instance().Fingers()) {
      if (finger == SdlHost::kPinchFingerA) a = at;
      if (finger == SdlHost::kPinchFingerB) b = at;
    }
    return glm::distance(a, b);
  };
  ASSERT_EQ(Input::Instance().Fingers().size(), 2u);
  float opened = gap();
  wheel.wheel.y = -1;
  wheel.wheel.preciseY = -1.0f;
  Push(wheel);
  Poll();
  EXPECT_LT(gap(), opened) << "turning the wheel back closes the pinch";
  // Waits in real time, because the pinch ends by the clock and not by steps. No event follows, so
  // the next poll itself has to lift both fingers.
  SDL_Delay(350);  // longer than the pause that ends a pinch
  Poll();
  EXPECT_TRUE(Input::Instance().Fingers().empty());
}

}  // namespace
