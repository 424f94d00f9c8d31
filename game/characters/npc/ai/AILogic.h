#pragma once
// An NPC's brain.
// PENDING: the AI driver and its states; until they come an NPC stands where it was placed.

#include "engine/object/Component.h"

#include <string>

class AILogic : public engine::Component {
 public:
  /// Takes the AIData row of aiID and restarts in the patrol state.
  void ResetAI(const std::string& /*ai*/, int /*aiID*/, const std::string& /*pathID*/) {}
};
