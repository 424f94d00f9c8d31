#pragma once
// Base of most windows: a scene singleton of its class with the game manager and the player model at hand, and
// the slot of the one-shot tutorial callback through which a window reports the player's action.

#include "engine/object/Ref.h"
#include "game/core/GameManager.h"
#include "game/core/SingletonVireo.h"
#include "game/ui/TutorialManager.h"

#include <utility>

template <class T>
class UIBase : public SingletonVireo<T> {
 public:
  /// The persistent game manager, fetched once and kept while it lives.
  GameManager* GetGameManager() {
    if (!mGameManager) mGameManager = GameManager::Instance();
    return mGameManager.Get();
  }
  /// The player model of the process.
  PlayerDataManager& PlayerData() { return GetGameManager()->PlayerData(); }

  /// Stores the step's callback, replacing an earlier one.
  void RegisterTutorialEvent(TutorialManager::OnClickTutorialBtn tutorialEvent) {
    mOnClickTutorialBtn = std::move(tutorialEvent);
  }
  /// Fires the stored callback once when targetStep is the running step; the slot is emptied first, so a callback
  /// that registers the next step's callback on this same window keeps it.
  void CheckTutorialEvent(TUTORIAL_STEP targetStep) {
    if (!mOnClickTutorialBtn || targetStep != TutorialManager::CurStep()) return;
    auto callback = std::move(mOnClickTutorialBtn);
    mOnClickTutorialBtn = nullptr;
    callback(false);
  }
  /// Drops the stored callback without calling it.
  void ClearTutorialEvent() { mOnClickTutorialBtn = nullptr; }
  /// Whether a step waits on this window.
  bool HasTutorialEvent() const { return static_cast<bool>(mOnClickTutorialBtn); }

 protected:
  engine::Ref<GameManager> mGameManager;
  TutorialManager::OnClickTutorialBtn mOnClickTutorialBtn;
};
