#include "game/world/SceneController.h"

void SceneController::OnCreate() {}
void SceneController::OnFrame() {}
void SceneController::InitObj() {}
void SceneController::InitUI() {}
void SceneController::InitSceneEffect() {}
void SceneController::PlayBgmMusic() {}
void SceneController::OnClickExitGame() {}
