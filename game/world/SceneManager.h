#pragma once
// The scene manager of the current map.
// PENDING: the scene manager itself (its per-map operations, object lists and ground rays) comes with the world.

class SceneManager {
 public:
  /// The ground's height under (x, z) by a ray from 100 m straight down onto the floor layer; 0 when nothing is hit.
  // PENDING: the ground ray; with no physics scene nothing is hit.
  static float GetHitHeight(float x, float z);
};
