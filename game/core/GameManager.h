#pragma once
// The one game object that lives for the whole process: start-up, changes of map, the day counter and the current
// map's scene manager.
// PENDING: the game manager itself; only the current scene manager is held here, and nothing sets it yet.

#include "game/core/SingletonDontDestoryVireo.h"

#include <memory>

class SceneManager;

class GameManager : public SingletonDontDestoryVireo<GameManager> {
 public:
  /// The scene manager of the map being played; null during the loading scene.
  const std::shared_ptr<SceneManager>& CurSceneManager() const { return mCurSceneManager; }
  void SetCurSceneManager(std::shared_ptr<SceneManager> manager) { mCurSceneManager = std::move(manager); }

 private:
  std::shared_ptr<SceneManager> mCurSceneManager;
};
