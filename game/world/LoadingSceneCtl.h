#pragma once
// The controller of "LoadingScene", through which every change of map passes. LoadScene records the maps, drops
// what the old map left pending, lets the old scene manager go and loads the loading scene; the controller's first
// frame routes the player at the first start of the process (a returning player to the title menu, a new one into
// a new game on the first home map) and starts the asynchronous load of the target scene, whose progress it eases
// onto the loading screen. A target scene that cannot be found sends the player back to the map that was left, and
// when there is none the change stops there with an error in the log.

#include "engine/object/Component.h"
#include "engine/time/Routine.h"

#include <memory>
#include <string>

namespace engine {
class SceneLoad;
}

class LoadingSceneCtl : public engine::Component {
 public:
  static constexpr const char* kSceneName = "LoadingScene";
  static constexpr float kDefaultLoadSpeed = 0.02f;  // the most the shown progress rises in one frame
  static constexpr int kStartEquipment = 100012;     // the item a new game starts wearing
  static constexpr int kStartEquipmentEndurance = 20;
  static constexpr const char* kSaleStartTimeKey = "SaleStartTime";

  static inline int NextSceneId = -1;          // map to load next; -1 until the first start has been routed
  static inline int PreSceneId = -1;           // the map that was left, where a missing scene sends the player back
  static inline float LoadingProgress = 0.0f;  // the progress shown, 0 to 1
  static inline int LastChangePercent = 0;     // the last whole percentage the loading screen showed
  static inline int TipsId = -1;               // the loading tip the loading screen drew

  /// Starts the change to mapId through the loading scene.
  static void LoadScene(int mapId);
  /// Destroys every pending one-shot timer, so nothing of the old map runs in the new one.
  static void ChangeSceneClearAction();

  /// Sets up a new game: the run wiped, the first node visited, full vitals, the starting equipment, fog, and the
  /// first home map remembered as the map being entered.
  void CreateNewGame();
  /// Has the asset queue look the scene up among downloads, then OnLoadSceneFinish.
  engine::Routine LoadBundleScene(std::string sceneName);
  /// The bundle lookup's answer: the scene loads, or the player goes back to the map that was left.
  void OnLoadSceneFinish(bool isSuccess, const std::string& sceneName);

  /// Routing at the first start, then the load of the target scene.
  void OnFirstFrame() override;
  /// Eases the shown progress toward the load's.
  void OnFrame() override;

  float mLoadingProgress = 0.0f;
  float mUILoadProgress = 0.0f;
  float mLoadSpeed = kDefaultLoadSpeed;

 private:
  /// Loads the scene asynchronously, or falls back when it does not exist.
  void StartSceneLoad(const std::string& sceneName);
  /// The target cannot be loaded: back to the map that was left, or, with none (or that one failing), an error in
  /// the log and the loading screen stays.
  static void FallBack(const std::string& why);

  std::shared_ptr<engine::SceneLoad> mLoadAsync;
};
