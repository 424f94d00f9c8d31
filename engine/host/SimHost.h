#pragma once
// The simulated host: a clock that moves only when told, input fed by code, and (when asked for) an offscreen
// drawing context. Tests and the play-test driver run the game on it, seeded and repeatable.

#include "engine/host/Host.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GlWindow;

class SimHost : public Host {
 public:
  struct Options {
    std::string userFolder = ".";
    std::string cacheFolder = "./cache";
    IVec2 size{1280, 720};
    uint64_t seed = 1;
    int64_t startUnixMilliseconds = 1767268800000;  // 2026-01-01 12:00:00
    int64_t zoneOffsetSeconds = 0;
    int memoryMB = 4096;  // a mid-range phone's
    std::string language = "en";
  };
  explicit SimHost(Options options);
  ~SimHost() override;

  /// Makes a hidden offscreen drawing context of the host's size; false (with `error` set) when none can be made.
  bool StartGraphics(std::string* error = nullptr);

  /// Moves the real clock and the wall clock on by seconds.
  void Advance(double seconds) { mReal += seconds; }
  /// Moves the wall clock alone (a clock set forward or back).
  void SkipWallClock(double seconds) { mWallSkew += static_cast<int64_t>(seconds * 1000.0); }
  /// Changes the drawable size; an offscreen context is remade at the new size.
  void SetSize(IVec2 size);

  double RealSeconds() override { return mReal; }
  int64_t UnixMilliseconds() override;
  int64_t ZoneOffsetSeconds() override { return mOptions.zoneOffsetSeconds; }
  bool PollEvents() override { return !mQuit; }
  IVec2 DrawableSize() override { return mOptions.size; }
  bool HasGraphics() override { return mHasGraphics; }
  void Present() override {}
  const std::string& UserFolder() override { return mOptions.userFolder; }
  const std::string& CacheFolder() override { return mOptions.cacheFolder; }
  /// A simulated machine opens nothing; the game's link handling is its own concern.
  /// Opens nothing; the links asked for are kept for tests.
  void OpenLink(const std::string& url) override { mOpenedLinks.push_back(url); }
  const std::vector<std::string>& OpenedLinks() const { return mOpenedLinks; }
  void RequestQuit() override { mQuit = true; }
  bool QuitRequested() override { return mQuit; }
  uint64_t Seed() override { return mOptions.seed; }
  int SystemMemoryMB() override { return mOptions.memoryMB; }
  int GraphicsMemoryMB() override { return mOptions.memoryMB; }
  std::string SystemLanguage() override { return mOptions.language; }

 private:
  Options mOptions;
  double mReal = 0;
  int64_t mWallSkew = 0;
  bool mHasGraphics = false;
  std::vector<std::string> mOpenedLinks;
  std::unique_ptr<GlWindow> mWindow;
  bool mQuit = false;
};

}  // namespace engine
