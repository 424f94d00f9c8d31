#pragma once
// A scene object placed from a record: a building, a resource, a loot box or a fire. It keeps the record for life
// and changes its hit points in place; the save store reads the records back through the objects of the map.

#include "game/core/Obj.h"

#include <memory>

class SceneItemGameData;

class SceneItemObj : public Obj {
 public:
  using Obj::Reset;

  /// The record the object was placed from (null before it is placed).
  const std::shared_ptr<SceneItemGameData>& CurData() const { return mCurData; }
  /// The table's radius, in metres.
  float Radius() const override;
  /// Places the object from its record: a new id, the record kept, its kind, position and yaw taken.
  virtual void Reset(std::shared_ptr<SceneItemGameData> data);

 protected:
  std::shared_ptr<SceneItemGameData> mCurData;
};
