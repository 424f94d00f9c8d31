/*
 * Pins down the random generator: its exact output for a known seed, repeatable runs, the edges of
 * its ranges and its seeding by the engine. The generator is one shared state behind static
 * functions, so each test seeds it, directly or through the engine, before it draws.
 */
#include "engine/time/Random.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

using namespace engine;

namespace {

// Reseeding first makes each call a run of its own, independent of earlier draws. The values lie
// in 0..999999, as the top is excluded.
std::vector<int> Draws(uint64_t seed, int count) {
  Random::Seed(seed);
  std::vector<int> draws;
  draws.reserve(count);
  for (int i = 0; i < count; ++i) draws.push_back(Random::Range(0, 1000000));
  return draws;
}

TEST(Random, IsThePublishedGeneratorSoEveryPlatformDrawsTheSame) {
  // The first outputs of the generator's reference demonstration (seed 42, sequence 54).
  Random::Seed(42, 54);
  std::vector<uint32_t> got;
  got.reserve(6);
  for (int i = 0; i < 6; ++i) got.push_back(Random::Next());
  EXPECT_EQ(got, (std::vector<uint32_t>{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e}));
}

TEST(Random, OneSeedRepeatsItsRunAndAnotherSeedDoesNot) {
  EXPECT_EQ(Draws(7, 200), Draws(7, 200));
  EXPECT_NE(Draws(7, 200), Draws(8, 200));
}

TEST(Random, IntegerBoundsExcludeTheTopAndEmptyRangesGiveTheBottom) {
  Random::Seed(3);
  struct Case {
    int min, max, expectLow, expectHigh;
  };
  // An empty or reversed range gives its bottom: {10, 2} yields 10. The last case is 4294967295
  // values wide, more than an int holds, so the width cannot be computed in signed int.
  const Case cases[] = {
      {0, 100, 0, 99}, {5, 6, 5, 5},
      {-3, 3, -3, 2},  {4, 4, 4, 4},
      {0, -5, 0, 0},  // the event draw's used-up pool
      {10, 2, 10, 10}, {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX - 1},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 2000; ++i) {
      int v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.expectLow) << c.min << ".." << c.max;
      ASSERT_LE(v, c.expectHigh) << c.min << ".." << c.max;
    }
  }
  // Every value of a small range comes up, and Percent draws 0..99.
  std::set<int> seen;
  // With 5000 draws over 100 values, missing one is practically impossible, and the fixed seed
  // makes the outcome the same in each run.
  for (int i = 0; i < 5000; ++i) seen.insert(Random::Percent());
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 99);
}

TEST(Random, FloatBoundsIncludeBothEnds) {
  Random::Seed(11);
  for (int i = 0; i < 5000; ++i) {
    float v = Random::Range(-2.5f, 4.0f);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 4.0f);
  }
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
  float reversed = Random::Range(4.0f, 1.0f);
  EXPECT_GE(reversed, 1.0f);
  EXPECT_LE(reversed, 4.0f);
}

class RandomSeedTest : public testing_support::EngineFixture {};

TEST_F(RandomSeedTest, TheEngineSeedsFromTheHost) {
  // The fixture's host has seed 1; a fresh engine on it restarts the same run.
  std::vector<int> first;
  first.reserve(20);
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
  // The old engine is gone before the new one is built; assigning directly would let both exist
  // for a moment.
  mEngine.reset();
  mEngine = std::make_unique<Engine>(*mHost);
  std::vector<int> second;
  second.reserve(20);
  for (int i = 0; i < 20; ++i) second.push_back(Random::Range(0, 1000));
  EXPECT_EQ(first, second);
}

}  // namespace
