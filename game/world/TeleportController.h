#pragma once
// A map's teleports: the exits placed in its scene and the glow over them, shown only near the end of a stay.
// PENDING: the time-limited stay that shows the glow; until it comes nothing calls ShowEffect.

#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "game/core/SingletonVireo.h"

#include <vector>

class TeleportController : public SingletonVireo<TeleportController> {
 public:
  static void Describe(engine::Fields<TeleportController>& fields) {
    fields.Optional("TeleportList", &TeleportController::TeleportList);
    fields.Optional("TeleportEffect", &TeleportController::TeleportEffect);
  }

  /// Turns every teleport's effect on.
  void ShowEffect() {
    for (auto& effect : TeleportEffect)
      if (effect) effect->SetActive(true);
  }
  /// ... and off.
  void HideEffect() {
    for (auto& effect : TeleportEffect)
      if (effect) effect->SetActive(false);
  }

  std::vector<engine::Ref<engine::Object>> TeleportList;    // the exits; the first one is the home map's way out
  std::vector<engine::Ref<engine::Object>> TeleportEffect;  // the glows over them
};
