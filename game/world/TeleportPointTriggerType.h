#pragma once
// A map exit with a trigger collider: when the player walks into it, a box asks whether to leave for the world
// map. On a map with a time limit the way out opens only in the last 45 seconds; once the time is up the box
// offers only the costly way out. Other characters walking in are ignored.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

class GameManager;

class TeleportPointTriggerType : public engine::Component {
 public:
  static constexpr const char* kLeaveTitle = "Leave Here";

  static void Describe(engine::Fields<TeleportPointTriggerType>&) {}

  void OnFirstFrame() override;
  /// The leave dialogue for the player's body; nothing for anyone else.
  void OnTriggerEnter(engine::Object& other) override;
  /// Back to the world map without cost.
  void NormalLeaveScene();
  /// Back to the world map at the forced leave's health cost.
  void DamageLeaveScene();

  engine::Ref<GameManager> mGameManager;  // taken on the first frame

 private:
  GameManager* Game();
};
