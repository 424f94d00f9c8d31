#include "engine/core/Engine.h"

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/net/Fetch.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Template.h"
#include "engine/time/Random.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {
Engine* gEngine = nullptr;
}

Engine::Engine(Host& host) : mHost(host), mWorld(std::make_unique<World>()) {
  gEngine = this;
  Random::Seed(host.Seed());
  Random::SeedSide(host.Seed());
  RegisterTemplateLoaders();
  Resources::RegisterTextLoaders();
}

Engine::~Engine() {
  mWorld->Clear();
  mWorld.reset();
  if (gEngine == this) gEngine = nullptr;
}

Engine& Engine::Current() { return *gEngine; }
bool Engine::Exists() { return gEngine != nullptr; }

void Engine::AddSystem(System& system) {
  if (std::find(mSystems.begin(), mSystems.end(), &system) == mSystems.end()) mSystems.push_back(&system);
}

void Engine::RemoveSystem(System& system) { std::erase(mSystems, &system); }

void Engine::Step() {
  World& world = *mWorld;
  Time::BeginStep(mHost.RealSeconds(), mHost.UnixMilliseconds(), mHost.ZoneOffsetSeconds());
  world.SetInStep(true);
  auto systems = mSystems;  // a system may leave during the step

  Input::Instance().BeginStep();
  for (System* system : systems) system->OnInput();

  world.RunFirstFrames();
  Fetch::PollAll();  // before the routines that look at their fetches

  if (Time::TimeScale() > 0.0f) {
    world.RunMoment(kMomentPhysicsStep);
    for (System* system : systems) system->OnPhysics();
  }

  world.RunMoment(kMomentFrame);
  Scheduler::Instance().Run();
  world.AdvanceLoads();
  for (System* system : systems) system->OnAfterFrame();

  for (System* system : systems) system->OnAnimate();

  world.RunMoment(kMomentLateFrame);

  world.SetInStep(false);
  world.EndFrame();
  for (System* system : systems) system->OnEndStep();
}

void Engine::Draw() {
  for (System* system : mSystems) system->OnDraw();
  mHost.Present();
}

bool Engine::RunFrame() {
  if (!mHost.PollEvents() || mHost.QuitRequested()) return false;
  double now = mHost.RealSeconds();
  if (mLastReal < 0) mLastReal = now - Time::kStep;
  mAccumulator += std::max(0.0, now - mLastReal);
  mLastReal = now;
  // A fast screen gets pictures with no step between them; a slow one gets up to five steps a picture. Time beyond
  // that is dropped: a stall slows the game down instead of making it jump.
  int steps = std::min(static_cast<int>(mAccumulator / Time::kStep), kMaxStepsPerPicture);
  mAccumulator = std::min(mAccumulator - steps * Time::kStep, static_cast<double>(Time::kStep));
  for (int i = 0; i < steps && !mHost.QuitRequested(); ++i) Step();
  Draw();
  return !mHost.QuitRequested();
}

}  // namespace engine
