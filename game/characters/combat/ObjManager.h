#pragma once
// The object factory; keeps the player character of the current map.
// PENDING: the factory itself; only the player's handle is here.

#include "engine/object/Ref.h"

class MainPlayerCtl;

class ObjManager {
 public:
  /// The player character, null off the play maps.
  static engine::Ref<MainPlayerCtl>& MainPlayer() {
    static engine::Ref<MainPlayerCtl> player;
    return player;
  }
};
