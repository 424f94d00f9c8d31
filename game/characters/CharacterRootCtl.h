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

  bool IsNeedSave = false;
  bool IsDie = false;  // PENDING(player): set by the character's death

 protected:
  std::shared_ptr<AttributeGameData> mAttributeGameData;
};
