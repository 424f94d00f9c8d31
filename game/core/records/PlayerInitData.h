#pragma once
// Where and how the player is placed when a map is built from the save.

#include "engine/math/Math.h"

class PlayerInitData {
 public:
  engine::Vec3 Pos{0.0f};
  engine::Vec3 Angle{0.0f};  // Euler degrees
  int Hp = 0;
};
