#pragma once
// The base of the player character and the NPCs.
// PENDING: the character itself; only what the save store reads is here.

#include "game/core/Obj.h"

#include <memory>

class AttributeGameData;

class CharacterRootCtl : public Obj {
 public:
  const std::shared_ptr<AttributeGameData>& GetAttributeGameData() const { return mAttributeGameData; }
  void SetAttributeGameData(std::shared_ptr<AttributeGameData> data) { mAttributeGameData = std::move(data); }

  /// Every health change: the new health, its cause and the attacker's row id (0 for none).
  // PENDING(player): health, the hit board and death.
  virtual void ChangeHP(int /*newHP*/, DAMAGE_TYPE /*type*/, int /*param*/) {}
  /// An attack of atk lands on the character; param is the attacking NPC's row id, 0 for the player's own hits.
  // PENDING(player): the damage against the defence and the health change.
  virtual void ChangeHpDamage(int /*atk*/, int /*param*/) {}

  bool IsNeedSave = false;
  bool IsDie = false;  // PENDING(player): set by the character's death

 protected:
  std::shared_ptr<AttributeGameData> mAttributeGameData;
};
