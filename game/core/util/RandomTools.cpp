#include "game/core/util/RandomTools.h"

#include "engine/core/Engine.h"
#include "engine/host/Host.h"

#include <cstdint>
#include <random>

namespace {
// PENDING: the engine's shared generator; until then the game keeps its own, seeded from the host on first use.
std::mt19937& Generator() {
  static std::mt19937 generator(
      static_cast<uint32_t>(engine::Engine::Exists() ? engine::Engine::Current().GetHost().Seed() : 1u));
  return generator;
}
}  // namespace

int RandomTools::Range(int min, int max) {
  if (max <= min) return min;
  // The raw 32 bits are the same on every library; the standard distributions are not.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  uint64_t draw = (static_cast<uint64_t>(Generator()()) * span) >> 32;
  return static_cast<int>(min + static_cast<int64_t>(draw));
}

float RandomTools::Range(float min, float max) {
  constexpr double kFullScale = 4294967295.0;  // the largest raw draw
  double unit = Generator()() / kFullScale;
  return static_cast<float>(min + (max - min) * unit);
}
