#pragma once
// One NPC to place: built by the scene manager and by the save's NPC reader, handed to the object factory.

#include "engine/math/Math.h"

class NPCInitData {
 public:
  engine::Vec3 Pos{0.0f};
  engine::Vec3 Angle{0.0f};  // Euler degrees
  int NpcDataId = 0;         // NpcData row
  int Hp = 0;
  bool IsNeedSave = false;
};
