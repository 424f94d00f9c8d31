#pragma once
// The start-up component of the title menu. When it is created it makes the title menu's scene manager and the
// window root, and starts the title music half a second later. Each frame it lets the asset loading queue start
// one load.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"

class MainSceneController : public engine::Component {
 public:
  static constexpr int kTitleMusic = 1;       // SoundData row
  static constexpr float kMusicDelay = 0.5f;  // seconds after the scene is made

  static void Describe(engine::Fields<MainSceneController>& /*fields*/) {}

  void OnCreate() override;
  void OnFrame() override;

  /// The title menu's scene manager.
  void InitObj();
  /// The window root.
  void InitUI();
  /// The title music with its row's fades.
  void PlayBgmMusic();
  /// Quits the game (for a control of the scene; nothing calls it).
  void OnClickExitGame();
};
