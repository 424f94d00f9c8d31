#pragma once
// The campfire. Once a second of game time it looks for the player: within 3 m the player is warmed and counts as
// near a fire; further off the mark is cleared. The check stops while a window pauses the game.

#include "game/world/BuildingItemObj.h"

class MainPlayerCtl;

class SceneFireObj : public BuildingItemObj {
 public:
  using BuildingItemObj::Reset;

  static constexpr float kCheckInterval = 1.0f;  // seconds of game time
  static constexpr float kWarmRadius = 3.0f;     // metres

  static void Describe(engine::Fields<SceneFireObj>& fields) { DescribeBuilding(fields); }

  /// Placed: it also takes the player of the map.
  void Reset(std::shared_ptr<SceneItemGameData> data) override;
  void OnFrame() override;

 private:
  engine::Ref<MainPlayerCtl> mMainPlayer;
  float checkTime = 0.0f;  // seconds since the last check
};
