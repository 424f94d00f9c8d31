#pragma once
// A stone an NPC throws, handed out by the effect pool.
// PENDING: its flight and its hit on the player come with the NPCs' skills.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

class MissileObj : public engine::Component {
 public:
  static void Describe(engine::Fields<MissileObj>&) {}
};
