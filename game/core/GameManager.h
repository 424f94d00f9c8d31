#pragma once
// The one game object that lives for the whole process: it owns the player model and the current map's scene
// manager, and keeps the day counter and the tutorial bits.
// PENDING: start-up, changes of map, the day counter's advance, the shop offers and the Escape key; only what the
// player state reads is here.

#include "game/core/SingletonDontDestoryVireo.h"

#include <memory>

class PlayerDataManager;
class SceneManager;

/// Tutorial-progress bits.
// PENDING: moves to the shared enumerations with the game manager.
enum class TUTORIAL_TYPE { START_TUTORIAL = 0, MAP_TUTORIAL = 1, UPGRADE = 2, CLICK_ENTER = 3, MORE_GAMES_TIP = 4 };

class GameManager : public SingletonDontDestoryVireo<GameManager> {
 public:
  GameManager();
  ~GameManager() override;

  /// The player model, made with the game manager.
  PlayerDataManager& PlayerData() { return *mPlayerData; }
  const std::shared_ptr<SceneManager>& CurSceneManager() const { return mCurSceneManager; }
  void SetCurSceneManager(std::shared_ptr<SceneManager> manager) { mCurSceneManager = std::move(manager); }

  /// The world map shows night on odd day steps.
  bool IsNight() const { return CurDayTime % 2 == 1; }
  bool IsTutorialFinish(TUTORIAL_TYPE type) const;
  bool IsNeedDownloadRes() const { return mIsNeedDownloadRes; }
  void SetIsNeedDownloadRes(bool need) { mIsNeedDownloadRes = need; }
  bool IsDebugBuild() const { return mIsDebugBuild; }
  void SetIsDebugBuild(bool debug) { mIsDebugBuild = debug; }
  /// Draw the six mail-box and booster offers afresh.
  // PENDING: the shop offer lists; nothing is drawn yet.
  void FlashMailBoxShopList() {}
  void FlashBosterBoxShopList() {}

  int TutorialFinishState = 0;
  int ShopSaleState = 0;
  int CurGameProcess = 0;  // entries into a play map in this run
  int CurDayTime = 0;      // day-time step of the run

 private:
  std::shared_ptr<PlayerDataManager> mPlayerData;
  std::shared_ptr<SceneManager> mCurSceneManager;
  bool mIsNeedDownloadRes = false;
  bool mIsDebugBuild = false;
};
