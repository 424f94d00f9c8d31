#pragma once
// A map's teleports: its trigger exits and the effects that mark them. Placed in the play maps' scenes; the
// time-limited maps show the effects only in their last 45 seconds.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"

#include <vector>

class TeleportController : public SingletonVireo<TeleportController> {
 public:
  static void Describe(engine::Fields<TeleportController>& fields) {
    fields.Optional("TeleportList", &TeleportController::TeleportList);
    fields.Optional("TeleportEffect", &TeleportController::TeleportEffect);
  }

  /// Shows every teleport effect.
  void ShowEffect();
  /// Hides every teleport effect.
  void HideEffect();

  std::vector<engine::Ref<engine::Object>>
      TeleportList;  // the trigger exits; entry 0 of the first home map is its gate
  std::vector<engine::Ref<engine::Object>> TeleportEffect;  // what marks them
};
