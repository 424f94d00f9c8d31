#pragma once
// The frame loop. The game always steps at 1/60 s; a slow picture gets several steps (at most five). One step:
//   1 touches and keys   2 first frames   3 one physics step, contacts, triggers (none at time scale 0)
//   4 OnFrame, then timers, routines, tweens, navigation   5 animation, root motion, look-at   6 OnLateFrame
//   7 destruction, scene change, and one transaction for all of the step's preference writes.
// Subsystems join the step as Systems, in the order they were added.

#include "engine/object/World.h"

#include <memory>
#include <vector>

namespace engine {

class Host;

/// A subsystem's share of each step. Every hook is optional.
class System {
 public:
  virtual ~System() = default;
  virtual void OnInput() {}       // step 1, after input was taken from the queue
  virtual void OnPhysics() {}     // step 3, simulates 1/60 s and reports contacts
  virtual void OnAfterFrame() {}  // step 4, after OnFrame and the scheduler
  virtual void OnAnimate() {}     // step 5
  virtual void OnEndStep() {}     // step 7, after destruction and scene change
  virtual void OnDraw() {}        // once a picture
};

class Engine {
 public:
  static constexpr int kMaxStepsPerPicture = 5;

  explicit Engine(Host& host);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  World& GetWorld() { return *mWorld; }
  Host& GetHost() { return mHost; }
  /// Joins a subsystem to the step; the engine does not own it.
  void AddSystem(System& system);
  void RemoveSystem(System& system);

  /// Runs one fixed step.
  void Step();
  /// Draws one picture.
  void Draw();
  /// One turn of the real-time loop: steps for the real time that has passed (none on a fast screen, at most five),
  /// then a picture. Returns false once the host wants to quit.
  bool RunFrame();

 private:
  Host& mHost;
  std::unique_ptr<World> mWorld;
  std::vector<System*> mSystems;
  double mAccumulator = 0;
  double mLastReal = -1;
};

}  // namespace engine
