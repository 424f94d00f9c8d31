#include "game/world/MainSceneController.h"

void MainSceneController::OnCreate() {}
void MainSceneController::OnFrame() {}
void MainSceneController::InitObj() {}
void MainSceneController::InitUI() {}
void MainSceneController::PlayBgmMusic() {}
void MainSceneController::OnClickExitGame() {}
