#pragma once
// The game's random numbers. One generator serves the whole process, seeded from the host, so one seed gives the
// same run on every machine. The generator is PCG32 (XSH-RR output on a 64-bit linear congruential state), written
// out here rather than taken from the standard library, whose distributions differ between implementations.

#include <cstdint>

namespace engine {

class Random {
 public:
  static constexpr uint64_t kDefaultStream = 0x5851f42d4c957f2dULL;  // which of its 2^63 sequences the game draws

  /// Restarts the generator; the engine seeds it from the host when it starts.
  static void Seed(uint64_t seed, uint64_t stream = kDefaultStream);
  /// The next raw 32 bits.
  static uint32_t Next();
  /// Uniform integer in [min, max). Equal bounds give min, and so does an empty or reversed range (the event draw
  /// asks for [0, negative) once its pool is used up).
  static int Range(int min, int max);
  /// Uniform float in [min, max], both ends included.
  static float Range(float min, float max);
  /// Uniform integer 0..99.
  static int Percent() { return Range(0, 100); }
  /// Uniform float in [0, 1].
  static float Value() { return Range(0.0f, 1.0f); }

  /// A second generator, for draws that must not move the game's own sequence (the advert shares): a seeded run
  /// plays the same whatever the adverts do. The engine seeds it from the host with the game's seed.
  static void SeedSide(uint64_t seed);
  /// Uniform integer 0..99 from the second generator.
  static int SidePercent();
};

}  // namespace engine
