#pragma once
// The scene manager of the current map.
// PENDING: the scene manager itself (its per-map operations, object lists and ground rays) comes with the world;
// only the map's row and the ground height are here.

#include <memory>

class MapData;

class SceneManager {
 public:
  virtual ~SceneManager() = default;

  /// The ground's height under (x, z) by a ray from 100 m straight down onto the floor layer; 0 when nothing is hit.
  // PENDING: the ground ray; with no physics scene nothing is hit.
  static float GetHitHeight(float x, float z);

  /// The current map's row; null before Init.
  const std::shared_ptr<MapData>& CurMapData() const { return mCurMapData; }
  void SetCurMapData(std::shared_ptr<MapData> data) { mCurMapData = std::move(data); }

 private:
  std::shared_ptr<MapData> mCurMapData;
};
