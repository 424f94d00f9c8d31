#pragma once
// The placing record of one scene object: what it is, its hit points, where it stands, and whether the map's
// save keeps it. The object keeps it for life and changes the hit points in place.

#include "engine/math/Math.h"

#include <memory>

class SceneItemData;
class BuildingData;

class SceneItemGameData {
 public:
  const std::shared_ptr<SceneItemData>& ItemData() const { return mItemData; }
  void SetItemData(std::shared_ptr<SceneItemData> data) { mItemData = std::move(data); }
  /// The building row of the same id, looked up on first use; null for anything but a building.
  const std::shared_ptr<BuildingData>& GetBuildingData();
  int HP() const { return mHP; }
  void SetHP(int hp) { mHP = hp; }

  engine::Vec3 Pos{0.0f};  // metres
  float AnglesY = 0.0f;    // whole degrees
  engine::Vec3 UpDir{0.0f};
  int BlockX = 0;
  int BlockY = 0;
  bool IsNeedSave = false;

 private:
  std::shared_ptr<SceneItemData> mItemData;
  std::shared_ptr<BuildingData> mBuildingData;
  int mHP = 0;
};
