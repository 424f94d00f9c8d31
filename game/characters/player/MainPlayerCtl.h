#pragma once
// The player character.
// PENDING: the player controller; only the speeds the player model sets are here.

#include "game/characters/CharacterRootCtl.h"

#include <memory>

class ItemDataGameData;

class MainPlayerCtl : public CharacterRootCtl {
 public:
  MainPlayerCtl() { mObjType = OBJ_TYPE::MAIN_PLAYER; }

  /// Pistol, rifle or shotgun in hand.
  // PENDING(player): the weapon states; bare hands until they come.
  bool IsGunState() const { return false; }
  /// Reloads the gun in hand.
  // PENDING(player): reloading.
  void Reload() {}
  /// Stops the player and ends a walk to a target.
  // PENDING(player): movement.
  void StopMove() {}
  /// Uses a trap or a potion from the quick-use slot.
  // PENDING(player): item use.
  void UseItem(const std::shared_ptr<ItemDataGameData>& /*item*/) {}

  float ForceWalkSpeed = 0.0f;  // metres per second
  float ForceRunSpeed = 0.0f;
};
