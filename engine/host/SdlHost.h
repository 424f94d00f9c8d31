#pragma once
// The desktop host on SDL: a resizable high-DPI window with a GL ES 3.0 context, the real clock and local wall
// clock, touches (and the mouse as finger 0), keys, the user's private folders, and links opened by the system.
// The mouse wheel becomes a pinch: two fingers (kPinchFingerA, kPinchFingerB) put down either side of the pointer
// that spread apart as the wheel turns away from the player and close as it turns back; they lift a moment after
// the wheel stops. Other fingers are touch points, numbered from 1 in the order they landed.

#include "engine/host/Host.h"

#include <memory>
#include <string>

namespace engine {

class SdlHost : public Host {
 public:
  static constexpr int kPinchFingerA = 100;
  static constexpr int kPinchFingerB = 101;

  struct Options {
    std::string title = "Fogbound";
    IVec2 size{1280, 720};  // window units
    std::string organisation = "Fogbound";
    std::string application = "Fogbound";
    int multisamples = 4;  // on a GPU; a software driver gets none
  };
  /// Opens the window; null with `error` set when there is no video or no GL ES 3.0 context.
  static std::unique_ptr<SdlHost> Open(const Options& options, std::string& error);
  ~SdlHost() override;

  /// Shows a message box over the window (a reason the game cannot go on); it waits for the player.
  void ShowMessage(const std::string& title, const std::string& text);

  double RealSeconds() override;
  int64_t UnixMilliseconds() override;
  int64_t ZoneOffsetSeconds() override;
  bool PollEvents() override;
  IVec2 DrawableSize() override;
  bool HasGraphics() override { return true; }
  void Present() override;
  const std::string& UserFolder() override { return mUserFolder; }
  const std::string& CacheFolder() override { return mCacheFolder; }
  void OpenLink(const std::string& url) override;
  void RequestQuit() override { mQuit = true; }
  bool QuitRequested() override { return mQuit; }
  uint64_t Seed() override { return mSeed; }
  int SystemMemoryMB() override;
  /// Desktop drivers do not tell the GPU's share: the whole memory counts, as it does on phones that share it.
  int GraphicsMemoryMB() override { return SystemMemoryMB(); }
  std::string SystemLanguage() override;

 private:
  SdlHost() = default;
  struct Impl;
  std::unique_ptr<Impl> mImpl;
  std::string mUserFolder, mCacheFolder;
  uint64_t mSeed = 1;
  bool mQuit = false;
};

}  // namespace engine
