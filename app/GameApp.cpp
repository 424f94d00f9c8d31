#include "app/GameApp.h"

#include "engine/audio/AudioSystem.h"
#include "engine/host/Folders.h"
#include "engine/host/Host.h"
#include "engine/resource/Resources.h"

GameApp::GameApp(engine::Host& host) : mHost(host), mEngine(std::make_unique<engine::Engine>(host)) {
  engine::RegisterAudioComponents();
  mAudio = std::make_unique<engine::AudioSystem>(*mEngine);
}

GameApp::~GameApp() = default;

bool GameApp::Start(std::string& message, const std::string& contentFolder) {
  std::string content = contentFolder.empty() ? engine::FindContentFolder() : contentFolder;
  if (content.empty()) {
    message = "The game's content folder is missing next to " + engine::ExecutableFolder() + ".";
    return false;
  }
  engine::Resources::SetContentRoot(content);
  mEngine->GetWorld().LoadScene(kFirstScene);
  return true;
}
