#pragma once
// The scene manager of the maps the player may stay on only for a while (the resource maps). The stay is counted
// down once a second of game time: 45 seconds before the end the player is warned and the exits light up, and at
// the end a box offers the way out, which costs a fifth of the player's health.

#include "game/world/GameSceneManager.h"

class TimeLimitSceneManager : public GameSceneManager {
 public:
  static constexpr int kEarlyLeaveText = 5001;    // too early to leave
  static constexpr int kConfirmLeaveText = 5002;  // leave this place now?
  static constexpr int kLeaveTipsText = 5003;     // the 45-second warning
  static constexpr int kForcedLeaveText = 5004;   // time is up
  static constexpr const char* kLeaveTipsTitle = "Time To Leave";
  static constexpr const char* kEscapeTitle = "Escape";
  static constexpr float kCountdownStep = 1.0f;  // seconds of game time per step of the countdown

  /// The play map's build, then the stay: 210 s for a map entered by day, 150 s by night.
  void Init(int mapId) override;
  /// The play map's frame, then one step of the countdown when a second has gone.
  void Update() override;
  /// The play map's end of loading, then the minimap picture shown and the exits' effects hidden.
  void OnLoadingFinish() override;
  /// The warning box; the exits light up.
  void ShowLeaveTips();
  /// The forced leave's box, whose OK takes the player out at the health cost.
  void ExitGameScene();

  float UpdateTimeCount = 0.0f;  // seconds toward the next step of the countdown
  bool mIsShowLeaveTips = false;
};
