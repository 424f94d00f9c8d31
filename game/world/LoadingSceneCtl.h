#pragma once
// The controller of the loading scene, through which every change of map passes: it records the maps, drops what
// the old map left pending and, on its first frame, routes the player at the first start.
// PENDING: loading "LoadingScene" and the target scene with its progress, the first start's routing and the new
// game's set-up come with the game's own loading scene; until then a change of map ends after the game manager
// has dropped the old map's manager and remembered the new row.

#include "engine/object/Component.h"

class LoadingSceneCtl : public engine::Component {
 public:
  static inline int NextSceneId = -1;  // map to load next; -1 until the first start has been routed
  static inline int PreSceneId = -1;   // the map that was left, where a missing bundle scene sends the player back
  static inline float LoadingProgress = 0.0f;  // the progress shown, 0 to 1
  static inline int LastChangePercent = 0;
  static inline int TipsId = -1;

  /// Starts the change to mapId through the loading scene.
  static void LoadScene(int mapId);
  /// Destroys every pending one-shot timer, so nothing of the old map runs in the new one.
  static void ChangeSceneClearAction();

  /// Lets the asset queue load again.
  // PENDING: the routing of the first start and the load of the target scene.
  void OnFirstFrame() override;
};
