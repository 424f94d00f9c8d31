#pragma once
// One locomotion animation of the player: the animator state and the velocity it stands for.

#include "engine/math/Math.h"

#include <string>

class MoveAnimation {
 public:
  /// The animator layer the states live on.
  static constexpr const char* kLayerPrefix = "Base Layer.";

  int StateHash = 0;
  std::string StateName;
  engine::Vec3 Velocity{0.0f};
  float Weight = 1;
  bool CurrentBest = false;
  float Speed = 0;
  float Angle = 0;  // heading of the velocity, degrees

  /// Flattens the velocity and works out its speed, heading and state hash.
  void Init();
};
