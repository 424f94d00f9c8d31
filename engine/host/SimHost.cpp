#include "engine/host/SimHost.h"

#include "engine/core/Log.h"
#include "engine/host/GlWindow.h"

#include <cmath>
#include <cstdlib>

namespace engine {

SimHost::SimHost(Options options) : mOptions(std::move(options)) {
  // A simulated machine has no speakers and no screen: sound goes to the silent driver and any drawing context is
  // offscreen, unless the caller chose otherwise.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

SimHost::~SimHost() = default;

int64_t SimHost::UnixMilliseconds() {
  return mOptions.startUnixMilliseconds + static_cast<int64_t>(std::llround(mReal * 1000.0)) + mWallSkew;
}

bool SimHost::StartGraphics(std::string* error) {
  if (mWindow) return true;
  std::string why;
  mWindow = GlWindow::OpenOffscreen(mOptions.size, why);
  mHasGraphics = mWindow != nullptr;
  if (!mWindow && error) *error = why;
  return mHasGraphics;
}

void SimHost::SetSize(IVec2 size) {
  if (size == mOptions.size) return;
  mOptions.size = size;
  if (mWindow) mWindow->Resize(size);
}

}  // namespace engine
