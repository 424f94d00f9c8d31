#pragma once
// An NPC on a map.
// PENDING: the NPC controller; only its row and its birth point, which the save store writes, are here.

#include "game/characters/CharacterRootCtl.h"

class NpcData;

class NPCCtl : public CharacterRootCtl {
 public:
  NPCCtl() { mObjType = OBJ_TYPE::NPC; }

  std::shared_ptr<NpcData> CurNpcData;
  engine::Vec3 BornPos{0.0f};
};
