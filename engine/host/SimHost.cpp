#include "engine/host/SimHost.h"

#include <cmath>

namespace engine {

SimHost::SimHost(Options options) : mOptions(std::move(options)) {}

int64_t SimHost::UnixMilliseconds() {
  return mOptions.startUnixMilliseconds + static_cast<int64_t>(std::llround(mReal * 1000.0)) + mWallSkew;
}

}  // namespace engine
