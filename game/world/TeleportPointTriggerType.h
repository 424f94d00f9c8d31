#pragma once
// A map exit with a trigger collider: walking into it asks whether to leave for the world map.
// PENDING: time-limited maps and teleports (the leave dialogue and its time rule); until then it is the gate's mark
// and does nothing when entered.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

class TeleportPointTriggerType : public engine::Component {
 public:
  static void Describe(engine::Fields<TeleportPointTriggerType>&) {}
};
