#include "engine/time/Random.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;

struct Pcg32 {
  uint64_t state = 0x853c49e6748fea9bULL;
  uint64_t increment = 0xda3e39cb94b95bdbULL;

  uint32_t Next() {
    uint64_t old = state;
    state = old * kMultiplier + increment;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
  }

  void Seed(uint64_t seed, uint64_t stream) {
    state = 0;
    increment = (stream << 1u) | 1u;
    Next();
    state += seed;
    Next();
  }
};

Pcg32 gGenerator;
Pcg32 gSide;
constexpr uint64_t kSideStream = 0x2545f4914f6cdd1dULL;
constexpr uint32_t kHundred = 100;
}  // namespace

void Random::Seed(uint64_t seed, uint64_t stream) { gGenerator.Seed(seed, stream); }

void Random::SeedSide(uint64_t seed) { gSide.Seed(seed, kSideStream); }

int Random::SidePercent() {
  // Rejects the top of the range so that every value is equally likely.
  constexpr uint32_t kLimit = UINT32_MAX - UINT32_MAX % kHundred;
  uint32_t value;
  do value = gSide.Next();
  while (value >= kLimit);
  return static_cast<int>(value % kHundred);
}

uint32_t Random::Next() { return gGenerator.Next(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  // Draws below the threshold would favour the low values; redrawing them keeps every value equally likely.
  uint32_t threshold = (0u - span) % span;
  uint32_t draw = Next();
  while (draw < threshold) draw = Next();
  return static_cast<int>(static_cast<int64_t>(min) + draw % span);
}

float Random::Range(float min, float max) {
  // Dividing by 2^32 - 1 lets the largest draw land exactly on max.
  double unit = static_cast<double>(Next()) / 4294967295.0;
  float value = min + (max - min) * static_cast<float>(unit);
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace engine
