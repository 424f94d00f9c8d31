/*
 * Closes the opening window, starting the tutorial at its joystick step if it is not finished yet
 * and bringing the minimap picture back.
 */
#include "game/ui/BeginGameRootLogic.h"

#include "game/core/GameManager.h"
#include "game/ui/MiniMapUILogic.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

void BeginGameRootLogic::Describe(engine::Fields<BeginGameRootLogic>& fields) {
  fields.Handler("Close", &BeginGameRootLogic::Close);
}

void BeginGameRootLogic::Close() {
  GameManager* game = GameManager::Instance();
  // Without a game manager the tutorial's state is unknown, so none is shown.
  if (game && !game->IsTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL))
    TutorialManager::ShowTutorial(TUTORIAL_STEP::SHOW_JOY_STICK);
  MiniMapUILogic::ShowPicture(true);
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::BeginGameRoot);
}
