#pragma once
// An exit with a trigger: walking into it asks whether to leave for the world map.
// PENDING: the leave dialogue and the stay's time rule; until they come walking in does nothing.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"

class TeleportPointTriggerType : public engine::Component {
 public:
  static void Describe(engine::Fields<TeleportPointTriggerType>& /*fields*/) {}
};
