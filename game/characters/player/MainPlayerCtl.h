#pragma once
// The player character.
// PENDING: the player controller; only the speeds the player model sets are here.

#include "game/characters/CharacterRootCtl.h"

class MainPlayerCtl : public CharacterRootCtl {
 public:
  MainPlayerCtl() { mObjType = OBJ_TYPE::MAIN_PLAYER; }

  float ForceWalkSpeed = 0.0f;  // metres per second
  float ForceRunSpeed = 0.0f;
};
