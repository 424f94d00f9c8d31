#pragma once
// An exit that takes the player away as soon as the player comes near.
// PENDING: the way back to the world map comes with the world map; until then it lets nobody through.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

class TeleportPoint : public engine::Component {
 public:
  static void Describe(engine::Fields<TeleportPoint>& /*fields*/) {}
};
