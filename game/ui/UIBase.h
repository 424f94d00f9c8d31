#pragma once
// Base of most windows: a scene singleton of its class with the game manager and the player model at hand, and
// the slot of the one-shot tutorial callback through which a window reports the player's action.
// PENDING(windows): the window base; this is the least the HUD windows need of it.

#include "game/core/GameManager.h"
#include "game/core/SingletonVireo.h"
#include "game/ui/TutorialManager.h"

template <class T>
class UIBase : public SingletonVireo<T> {
 public:
  /// The persistent game manager.
  GameManager* GetGameManager() { return GameManager::Instance(); }
  /// The player model of the process.
  PlayerDataManager& PlayerData() { return GameManager::Instance()->PlayerData(); }

  /// Stores the step's callback, replacing an earlier one.
  void RegisterTutorialEvent(TutorialManager::OnClickTutorialBtn tutorialEvent) {
    mOnClickTutorialBtn = std::move(tutorialEvent);
  }
  /// Fires the stored callback once when targetStep is the running step.
  void CheckTutorialEvent(TUTORIAL_STEP targetStep) {
    if (!mOnClickTutorialBtn || targetStep != TutorialManager::CurStep()) return;
    auto callback = std::move(mOnClickTutorialBtn);
    mOnClickTutorialBtn = nullptr;
    callback(false);
  }
  /// Drops the stored callback.
  void ClearTutorialEvent() { mOnClickTutorialBtn = nullptr; }
  /// Whether a step waits on this window.
  bool HasTutorialEvent() const { return static_cast<bool>(mOnClickTutorialBtn); }

 protected:
  TutorialManager::OnClickTutorialBtn mOnClickTutorialBtn;
};
