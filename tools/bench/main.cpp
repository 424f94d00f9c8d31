// bench: prints one "name value" line per figure, each a median over repeated runs.
// It is a benchmark, not a test: run it on a quiet machine and compare figures between builds.

#include "engine/core/Engine.h"
#include "engine/host/ContentFolder.h"
#include "engine/host/SimHost.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "engine/time/Time.h"
#include "game/core/tables/DataManager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kIdleObjects = 10000;
constexpr int kWarmupSteps = 60;
constexpr int kMeasuredSteps = 600;
constexpr int kTableLoadRuns = 9;  // each in a fresh process: the table cache loads once per process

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

/// The start-up load of every configuration table and the text from the shipped content, as the game manager's
/// first frame runs it; each sample in a child process so that nothing is cached. Negative when it cannot run.
double TablesLoadMilliseconds() {
  std::string content = engine::FindContentFolder();
  if (content.empty()) return -1.0;
  std::vector<double> samples;
  for (int run = 0; run < kTableLoadRuns; ++run) {
    int channel[2];
    if (::pipe(channel) != 0) return -1.0;
    pid_t child = ::fork();
    if (child == 0) {
      ::close(channel[0]);
      engine::SimHost host({});
      engine::Engine engine(host);
      engine::Resources::SetContentRoot(content);
      auto start = std::chrono::steady_clock::now();
      DataManager::InitData();
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      ssize_t written = ::write(channel[1], &ms, sizeof ms);
      ::_exit(written == sizeof ms ? 0 : 1);
    }
    ::close(channel[1]);
    double ms = 0.0;
    bool got = child > 0 && ::read(channel[0], &ms, sizeof ms) == sizeof ms;
    ::close(channel[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    if (got) samples.push_back(ms);
  }
  return samples.empty() ? -1.0 : Median(samples);
}

}  // namespace

int main() {
  std::printf("idle_step_ms %.4f\n", IdleStepMilliseconds());
  std::printf("tables_load_ms %.4f\n", TablesLoadMilliseconds());
  return 0;
}
