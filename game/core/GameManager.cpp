#include "game/core/GameManager.h"

#include "game/state/PlayerDataManager.h"
#include "game/world/SceneManager.h"

namespace {
constexpr int kTutorialBitMask = 31;
}

GameManager::GameManager() : mPlayerData(std::make_shared<PlayerDataManager>()) {}

GameManager::~GameManager() = default;

bool GameManager::IsTutorialFinish(TUTORIAL_TYPE type) const {
  return (TutorialFinishState >> (static_cast<int>(type) & kTutorialBitMask)) & 1;
}
