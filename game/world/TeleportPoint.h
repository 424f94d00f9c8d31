#pragma once
// An exit by proximity: coming within 2 m leaves for the world map at once.
// PENDING: the proximity check; until it comes nothing leaves through it.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"

class TeleportPoint : public engine::Component {
 public:
  static void Describe(engine::Fields<TeleportPoint>& /*fields*/) {}
};
