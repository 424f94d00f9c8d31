#pragma once
// An exit that the player walks into: it asks before letting the player leave the map.
// PENDING: the leave dialogue and the way back to the world map come with the world map; until then the exit is
// there but lets nobody through.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

class TeleportPointTriggerType : public engine::Component {
 public:
  static void Describe(engine::Fields<TeleportPointTriggerType>& /*fields*/) {}
};
