#pragma once
// The teleports of a map: the exits the player leaves by and the glow over them, which shows only once leaving is
// allowed.
// PENDING: the time-limited maps come with the world map; until then the glow stays as the scene has it.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"

#include <vector>

namespace engine {
class Object;
}

class TeleportController : public SingletonVireo<TeleportController> {
 public:
  static void Describe(engine::Fields<TeleportController>& fields) {
    fields.Optional("TeleportList", &TeleportController::TeleportList);
    fields.Optional("TeleportEffect", &TeleportController::TeleportEffect);
  }

  /// Lights every exit's glow.
  void ShowEffect();
  /// Puts every exit's glow out.
  void HideEffect();

  std::vector<engine::Ref<engine::Object>> TeleportList;  // the map's trigger exits, entry 0 the main one
  std::vector<engine::Ref<engine::Object>> TeleportEffect;
};
