#pragma once
// An exit that takes the player back to the world map as soon as the player comes within 2 m, with no question
// and whatever time is left on the map. It looks once a second of game time.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

class TeleportPoint : public engine::Component {
 public:
  static constexpr float kCheckInterval = 1.0f;  // seconds of game time between looks
  static constexpr float kReachSqr = 4.0f;       // m²: closer than 2 m

  static void Describe(engine::Fields<TeleportPoint>& /*fields*/) {}

  /// Takes the player's body when it has none, else looks once a second whether the player has come near.
  void OnFrame() override;

  engine::Ref<engine::Object> mMainPlayerTrans;  // the player's body, none until found
  float lastCheckTime = 0.0f;                    // game time of the last look
};
