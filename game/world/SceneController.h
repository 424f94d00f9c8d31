#pragma once
// The start-up component of every play map. When it is created it builds the scene: the bullet pool, the camera
// target and the selection circle, then the map's scene manager (objects, NPCs and the player placed), the minimap,
// the window root, the snow or plain materials, and it fades the title music out. Each frame it lets the asset
// loading queue start one load.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"

class SceneController : public engine::Component {
 public:
  static constexpr float kBgmFadeOut = 1.0f;  // seconds

  static void Describe(engine::Fields<SceneController>& /*fields*/) {}

  void OnCreate() override;
  void OnFrame() override;

  /// The pools, the camera target, the selection circle, the scene manager and the minimap.
  void InitObj();
  /// The window root.
  void InitUI();
  /// Snow materials and floor on a snowy map, the plain ones elsewhere.
  void InitSceneEffect();
  /// Fades the background music out.
  void PlayBgmMusic();
  /// Quits the game (for a control of the scene; nothing calls it).
  void OnClickExitGame();
};
