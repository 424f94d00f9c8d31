/*
 * Runs the game on a desktop through SDL: Open makes the window, clock, seed and private folders,
 * and the frame loop then polls events, steps and presents. PollEvents turns mouse, touch and
 * wheel into one stream of numbered fingers in drawable pixels: 0 for the mouse, 1 and up for
 * touches, and two more for a pinch made from the wheel. Impl remembers what is held from one poll
 * to the next, which is how a Move or Up without its Down is kept from the game.
 */
#include "engine/host/SdlHost.h"

#include "engine/core/Log.h"
#include "engine/host/GlWindow.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <sys/stat.h>
#include <cstdlib>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>

namespace engine {

namespace {
constexpr double kPinchLiftSeconds = 0.25;     // the pinch ends this long after the wheel's last turn
constexpr float kPinchStartGap = 60.0f;        // pixels between the two pinch fingers when they land
constexpr float kPinchPixelsPerNotch = 24.0f;  // how far each finger moves per wheel notch
constexpr mode_t kPrivateFolder = 0700;

/// Makes a folder (and its parents) readable by this user alone.
bool MakePrivateFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  return ::chmod(folder.c_str(), kPrivateFolder) == 0;
}

// Gives the back button the name SDL has for the Escape key, so the game sees both as one key.
std::string KeyName(SDL_Keycode key) {
  if (key == SDLK_AC_BACK) return "Escape";  // a phone's back button
  return SDL_GetKeyName(key);
}
}  // namespace

struct SdlHost::Impl {
  std::unique_ptr<GlWindow> window;
  Uint64 start = 0;
  bool mouseDown = false;
  // SDL's id of each touch now down, mapped to the finger number the game was given for it.
  std::map<SDL_FingerID, int> touchFingers;
  int nextTouchFinger = 1;
  bool pinching = false;
  double lastWheel = 0;
  float pinchGap = kPinchStartGap;
  Vec2 pinchCentre{0.0f};

  // SDL reports the mouse in window units, which are larger than pixels on a high-DPI screen: with
  // a 1280 wide window and a 2560 wide drawable, x = 100 becomes 200. The lower bound of 1 keeps a
  // window of size zero from dividing by zero.
  Vec2 MouseToPixels(int x, int y) const {
    IVec2 drawable = window->DrawableSize(), units = glm::max(window->WindowSize(), IVec2(1));
    return {x * static_cast<float>(drawable.x) / units.x, y * static_cast<float>(drawable.y) / units.y};
  }

  // Queues the same event for both pinch fingers, placed level with each other at half the gap to
  // either side of the centre.
  void PinchFingers(FingerEvent::Kind kind) {
    Vec2 half(pinchGap * 0.5f, 0.0f);
    Input::Instance().QueueFinger({kind, kPinchFingerA, pinchCentre - half});
    Input::Instance().QueueFinger({kind, kPinchFingerB, pinchCentre + half});
  }
};

std::unique_ptr<SdlHost> SdlHost::Open(const Options& options, std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no video: ") + SDL_GetError();
    return nullptr;
  }
  // With no display SDL falls back to drawing offscreen, and the game would run where nobody sees it. That is only
  // wanted when asked for by name.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // Compares the driver SDL chose with the one named in the environment; only an exact match lets
  // the game run unseen.
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_Quit();
    error = "no display was found";
    return nullptr;
  }
  // The mouse is finger 0 and touches are fingers: SDL must not make one from the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  GlWindow::Options windowOptions;
  windowOptions.title = options.title;
  windowOptions.size = options.size;
  windowOptions.multisamples = options.multisamples;
  auto window = GlWindow::Open(windowOptions, error);
  if (!window) {
    SDL_Quit();
    return nullptr;
  }
  // Acts on the current context, so it must follow GlWindow::Open; Present then waits for the
  // screen's refresh.
  SDL_GL_SetSwapInterval(1);
  std::unique_ptr<SdlHost> host(new SdlHost());
  host->mImpl = std::make_unique<Impl>();
  host->mImpl->window = std::move(window);
  // Zero for RealSeconds; nothing may ask for the time before this is set.
  host->mImpl->start = SDL_GetPerformanceCounter();
  // Taken from the wall clock, so that launches normally get different random numbers.
  host->mSeed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // SDL's path ends in a slash and belongs to the caller: it is copied, freed, and stripped so
  // that adding "/cache" gives no double slash.
  if (char* pref = SDL_GetPrefPath(options.organisation.c_str(), options.application.c_str())) {
    host->mUserFolder = pref;
    SDL_free(pref);
    while (host->mUserFolder.size() > 1 && host->mUserFolder.back() == '/') host->mUserFolder.pop_back();
  } else {
    const char* home = std::getenv("HOME");
    host->mUserFolder = std::string(home ? home : ".") + "/.local/share/fogbound";
  }
  host->mCacheFolder = host->mUserFolder + "/cache";
  // A failure is logged and counted, but the host is still returned.
  if (!MakePrivateFolder(host->mUserFolder) || !MakePrivateFolder(host->mCacheFolder))
    Log::Error(Str("cannot make the game's private folder ", host->mUserFolder));
  return host;
}

SdlHost::~SdlHost() {
  // The window and its context need SDL to be running, so they go before SDL_Quit; left to the
  // member's own destruction, they would go after it.
  mImpl.reset();
  SDL_Quit();
}

double SdlHost::RealSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter() - mImpl->start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

int64_t SdlHost::UnixMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SdlHost::ZoneOffsetSeconds() {
  // Worked out anew at each call, so a change to or from summer time shows up; one hour east of
  // UTC gives 3600.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

bool SdlHost::PollEvents() {
  Impl& impl = *mImpl;
  Input& input = Input::Instance();
  IVec2 drawable = impl.window->DrawableSize();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        mQuit = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Whatever was held is let go where it was: the game never sees a finger stuck down.
          input.ReleaseAll();
          // With the held state forgotten, a button or touch let go later finds nothing to match
          // and queues no second Up.
          impl.mouseDown = false;
          impl.pinching = false;
          impl.touchFingers.clear();
          impl.nextTouchFinger = 1;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !impl.mouseDown) {
          impl.mouseDown = true;
          input.QueueFinger({FingerEvent::Kind::Down, 0, impl.MouseToPixels(event.button.x, event.button.y)});
        }
        break;
      case SDL_MOUSEMOTION:
        if (impl.mouseDown)
          input.QueueFinger({FingerEvent::Kind::Move, 0, impl.MouseToPixels(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && impl.mouseDown) {
          impl.mouseDown = false;
          input.QueueFinger({FingerEvent::Kind::Up, 0, impl.MouseToPixels(event.button.x, event.button.y)});
        }
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        float notches = event.wheel.preciseY != 0.0f ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        // The first turn lands both fingers around the pointer. The centre then stays put until
        // the pinch ends, even if the mouse moves.
        if (!impl.pinching) {
          impl.pinching = true;
          impl.pinchGap = kPinchStartGap;
          impl.pinchCentre = impl.MouseToPixels(x, y);
          impl.PinchFingers(FingerEvent::Kind::Down);
        }
        // Both fingers move, so a notch changes the gap by twice the step: from 60, one notch up
        // gives 108 and one down gives 12. The minimum of 4 stops further notches from making the
        // fingers meet or cross.
        impl.pinchGap = std::max(4.0f, impl.pinchGap + notches * kPinchPixelsPerNotch * 2.0f);
        impl.PinchFingers(FingerEvent::Kind::Move);
        impl.lastWheel = RealSeconds();
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL gives touches as fractions of the window, so 0.5 on a 1920 wide drawable is pixel
        // 960.
        Vec2 at(event.tfinger.x * drawable.x, event.tfinger.y * drawable.y);
        auto it = impl.touchFingers.find(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
          if (it != impl.touchFingers.end()) break;
          // Numbers are not reused while a touch is down: if finger 1 lifts while 2 stays, the
          // next touch is 3. Once all have lifted, counting starts again at 1.
          int finger = impl.nextTouchFinger++;
          impl.touchFingers[event.tfinger.fingerId] = finger;
          input.QueueFinger({FingerEvent::Kind::Down, finger, at});
        } else if (it != impl.touchFingers.end()) {
          bool up = event.type == SDL_FINGERUP;
          input.QueueFinger({up ? FingerEvent::Kind::Up : FingerEvent::Kind::Move, it->second, at});
          if (up) impl.touchFingers.erase(it);
          if (impl.touchFingers.empty()) impl.nextTouchFinger = 1;
        }
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A key held down repeats in SDL; dropping the repeats leaves one press and one release.
        if (event.key.repeat) break;
        input.QueueKey({event.type == SDL_KEYDOWN, KeyName(event.key.keysym.sym)});
        break;
      default:
        break;
    }
  }
  // The wheel sends no event when it stops, so each poll checks the time instead. This runs after
  // the queue is emptied, so a turn waiting there prolongs the pinch rather than starting a new
  // one.
  if (impl.pinching && RealSeconds() - impl.lastWheel > kPinchLiftSeconds) {
    impl.pinching = false;
    impl.PinchFingers(FingerEvent::Kind::Up);
  }
  return !mQuit;
}

IVec2 SdlHost::DrawableSize() { return mImpl->window->DrawableSize(); }

void SdlHost::Present() { mImpl->window->Swap(); }

void SdlHost::OpenLink(const std::string& url) {
  // Links come from settings and tables: only web and store addresses go to the system's handler.
  bool allowed = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
  if (!allowed) {
    Log::Warn(Str("not opening a link of an unknown kind: ", url));
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warn(Str("cannot open ", url, ": ", SDL_GetError()));
}

void SdlHost::ShowMessage(const std::string& title, const std::string& text) {
  // Does not return until the player closes the box.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

int SdlHost::SystemMemoryMB() { return SDL_GetSystemRAM(); }

std::string SdlHost::SystemLanguage() {
  std::string language = "en";
  // The list is in order of preference, so its first entry decides; one SDL_free releases the
  // whole list.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) language = locales[0].language;
    SDL_free(locales);
  }
  return language;
}

}  // namespace engine
