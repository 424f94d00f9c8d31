// bench: prints one "name value" line per figure, each a median over repeated runs.
// It is a benchmark, not a test: run it on a quiet machine and compare figures between builds.

#include "engine/core/Engine.h"
#include "engine/host/SimHost.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kIdleObjects = 10000;
constexpr int kWarmupSteps = 60;
constexpr int kMeasuredSteps = 600;

/// Scenery: a component that overrides no per-frame moment, as rocks and tufts do.
class Scenery : public engine::Component {};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

/// One step with many idle scenery objects in the scene.
double IdleStepMilliseconds() {
  engine::SimHost host({});
  engine::Engine engine(host);
  engine::World& world = engine.GetWorld();
  for (int i = 0; i < kIdleObjects; ++i) {
    engine::Object* object = world.CreateObject("Rock");
    object->SetPosition({static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)});
    object->AddComponent<Scenery>();
  }
  std::vector<double> samples;
  for (int i = 0; i < kWarmupSteps + kMeasuredSteps; ++i) {
    host.Advance(engine::Time::kStep);
    auto start = std::chrono::steady_clock::now();
    engine.Step();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (i >= kWarmupSteps) samples.push_back(ms);
  }
  return Median(samples);
}

}  // namespace

int main() {
  std::printf("idle_step_ms %.4f\n", IdleStepMilliseconds());
  return 0;
}
