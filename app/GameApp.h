#pragma once
// Starts the game on any host: registers the engine's and the game's components and systems, finds the content and
// loads the first scene. The real program and the play-test driver both start through it, so they run one game.

#include "engine/core/Engine.h"

#include <memory>
#include <string>

namespace engine {
class Host;
class AudioSystem;
}  // namespace engine

class GameApp {
 public:
  /// The scene the game starts in.
  static constexpr const char* kFirstScene = "LoadingScene";

  explicit GameApp(engine::Host& host);
  ~GameApp();

  /// Finds the content (or takes the given folder) and loads the first scene; false (with a message) when the
  /// content is missing.
  bool Start(std::string& message, const std::string& contentFolder = {});
  engine::Engine& GetEngine() { return *mEngine; }

 private:
  engine::Host& mHost;
  std::unique_ptr<engine::Engine> mEngine;
  std::unique_ptr<engine::AudioSystem> mAudio;
};
