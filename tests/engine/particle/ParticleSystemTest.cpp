/*
 * Steps particle emitters through engine frames and checks the live particles' count, colour, size
 * and position against figures worked out by hand. Each test builds its emitter on an inactive
 * object, sets its fields and then activates the object, so emission starts with the final
 * settings. Sixty steps make one second of scaled time.
 */
#include "engine/particle/ParticleSystem.h"
#include "engine/time/Time.h"

#include <limits>
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::EngineFixture {
 protected:
  // The fixed one-second lifetime makes the moment of each particle's death predictable; a test
  // that needs longer-lived particles overrides it before activation.
  ParticleSystem* Make() {
    Object* object = World().CreateObject("Sparks");
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->Lifetime = {1.0f, 1.0f};
    return system;
  }
};

TEST_F(ParticleSystemTest, BurstsAndRatesEmitOncePerCycleAndParticlesDieWithAge) {
  ParticleSystem* sparks = Make();
  sparks->Bursts = {{0.0f, 12}, {0.5f, 3}};
  sparks->Rate = 10;
  sparks->Duration = 1.0f;
  sparks->GetObject().SetActive(true);
  // 29 steps are about 0.48 s, just short of the second burst: 12 particles plus 10 per second *
  // 0.48 s, near 5.
  Steps(29);
  EXPECT_NEAR(static_cast<int>(sparks->Particles().size()), 12 + 5, 1) << "the first burst and half a second's rate";
  Steps(2);
  EXPECT_NEAR(static_cast<int>(sparks->Particles().size()), 12 + 3 + 5, 1) << "the second burst at 0.5 s";
  // The total is now 62 steps, just past the one-second cycle. Particles born late in it are still
  // alive, so the system has stopped playing without being empty.
  Steps(30);
  EXPECT_FALSE(sparks->IsPlaying()) << "a cycle that does not loop ends";
  EXPECT_GT(sparks->Particles().size(), 0u);
  // 132 steps are 2.2 s; a particle born at the very end of the cycle has died by 2.0 s.
  Steps(70);
  EXPECT_TRUE(sparks->Particles().empty());
  EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(ParticleSystemTest, LoopsRepeatBurstsAndColourAndSizeFollowLife) {
  ParticleSystem* smoke = Make();
  smoke->Loop = true;
  smoke->Duration = 0.5f;
  smoke->Bursts = {{0.0f, 4}};
  smoke->Lifetime = {10.0f, 10.0f};
  smoke->ColorOverLife = {Color(1, 0, 0, 1), Color(0, 0, 1, 0)};
  smoke->SizeOverLife = {1.0f, 3.0f};
  smoke->Size = {0.5f, 0.5f};
  smoke->GetObject().SetActive(true);
  // Step 61 takes in the burst at 1.0 s, after those at 0 and 0.5 s, and the ten-second lifetime
  // keeps all 3 * 4 particles. The oldest has used a tenth of its life, so red is 0.9, blue 0.1
  // and the size factor 1 + 0.1 * 2 = 1.2.
  Steps(61);
  EXPECT_EQ(smoke->Particles().size(), 12u) << "three cycles in a second";
  const auto& first = smoke->Particles().front();
  Color c = smoke->ColorAt(first);
  EXPECT_NEAR(c.r, 0.9f, 0.02f);
  EXPECT_NEAR(c.b, 0.1f, 0.02f);
  EXPECT_NEAR(smoke->SizeAt(first), 0.5f * 1.2f, 0.02f);
}

TEST_F(ParticleSystemTest, SimulateAdvancesWhilePausedAndClearEmpties) {
  ParticleSystem* dust = Make();
  dust->Rate = 30;
  dust->Loop = true;
  dust->GetObject().SetActive(true);
  Time::SetTimeScale(0.0f);
  Steps(60);
  EXPECT_TRUE(dust->Particles().empty()) << "scaled time stands still";
  // Simulate takes its own time span and ignores the zero time scale: 30 per second * 0.5 s = 15.
  dust->Simulate(0.5f);
  EXPECT_NEAR(static_cast<int>(dust->Particles().size()), 15, 1);
  Time::SetTimeScale(1.0f);
  dust->Clear();
  EXPECT_TRUE(dust->Particles().empty());
  dust->Stop();
  Steps(10);
  EXPECT_TRUE(dust->Particles().empty());
  dust->Play();
  dust->Simulate(std::numeric_limits<float>::infinity());  // harmless, and it returns
  dust->Simulate(1e9f);
  EXPECT_LE(static_cast<int>(dust->Particles().size()), dust->MaxParticles);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
  ParticleSystem* trail = Make();
  trail->Speed = {0, 0};
  trail->ShapeRadius = 0;
  trail->Lifetime = {5, 5};
  trail->GetObject().SetActive(true);
  trail->Emit(1);
  trail->GetObject().SetPosition({10, 0, 0});
  EXPECT_NEAR(trail->WorldPosition(trail->Particles().front()).x, 0.0f, 1e-4f);
  // In local space the same move carries the particle along, so it reads 20 instead of staying
  // where it was emitted.
  trail->WorldSpace = false;
  trail->Clear();
  trail->Emit(1);
  trail->GetObject().SetPosition({20, 0, 0});
  EXPECT_NEAR(trail->WorldPosition(trail->Particles().front()).x, 20.0f, 1e-4f);
}

}  // namespace
