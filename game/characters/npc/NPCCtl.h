#pragma once
// An NPC on a map.
// PENDING: the NPC controller (brain, actions, skills, movement and death); only its set-up from the placing record
// is here: its row, its birth point, its health and whether the map's save keeps it.

#include "game/characters/CharacterRootCtl.h"

class NpcData;
class NPCInitData;

class NPCCtl : public CharacterRootCtl {
 public:
  NPCCtl() { mObjType = OBJ_TYPE::NPC; }

  using Obj::Reset;
  /// Takes a new id, the row, the birth point, the health and the save mark of the record.
  // PENDING: the NPC's model, brain and actions.
  virtual void Reset(const NPCInitData& data);

  std::shared_ptr<NpcData> CurNpcData;
  engine::Vec3 BornPos{0.0f};
};
