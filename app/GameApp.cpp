#include "app/GameApp.h"

#include "engine/host/Folders.h"
#include "engine/host/Host.h"
#include "engine/resource/Resources.h"
#include "game/core/CoreComponents.h"

GameApp::GameApp(engine::Host& host) : mHost(host), mEngine(std::make_unique<engine::Engine>(host)) {
  RegisterCoreComponents();
}

GameApp::~GameApp() = default;

bool GameApp::Start(std::string& message) {
  std::string content = engine::FindContentFolder();
  if (content.empty()) {
    message = "The game's content folder is missing next to " + engine::ExecutableFolder() + ".";
    return false;
  }
  engine::Resources::SetContentRoot(content);
  mEngine->GetWorld().LoadScene(kFirstScene);
  return true;
}
