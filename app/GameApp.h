#pragma once
// Starts the game on any host: takes the single-copy lock, prepares the folders, opens the save, registers the
// engine's and the game's components and systems, and loads the first scene. The real program and the play-test
// driver both start through it, so they run one game.

#include "engine/core/Engine.h"

#include <memory>
#include <string>

namespace engine {
class Host;
class AudioSystem;
class InstanceLock;
class Navigation;
class PhysicsWorld;
class Prefs;
class Renderer;
class Tweens;
}  // namespace engine

class GameApp {
 public:
  /// The scene the game starts in.
  static constexpr const char* kFirstScene = "LoadingScene";

  explicit GameApp(engine::Host& host);
  ~GameApp();

  /// Starts the game; false with a message for the player when it cannot (content missing, a second copy
  /// running). The content folder is found next to the executable unless one is given.
  bool Start(std::string& message, const std::string& contentFolder = {});
  engine::Engine& GetEngine() { return *mEngine; }
  /// For the player, when the save could not be read and was moved aside; empty otherwise.
  std::string SaveNotice() const;

 private:
  engine::Host& mHost;
  std::unique_ptr<engine::Engine> mEngine;
  std::unique_ptr<engine::AudioSystem> mAudio;
  std::unique_ptr<engine::InstanceLock> mLock;
  std::unique_ptr<engine::Prefs> mPrefs;
  std::unique_ptr<engine::Tweens> mTweens;
  std::unique_ptr<engine::Renderer> mRenderer;
  std::unique_ptr<engine::PhysicsWorld> mPhysics;
  std::unique_ptr<engine::Navigation> mNavigation;
};
