#pragma once
// The component base of everything placed in a map: the player, the NPCs and the scene objects. Its id is new at
// every reset and unique within the run.

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "game/core/GameEnums.h"

class Obj : public engine::Component {
 public:
  /// The id before the first reset.
  static constexpr int kNoId = -1;

  OBJ_TYPE ObjType() const { return mObjType; }
  /// The world position of the object.
  engine::Vec3 Position() const;
  /// Takes a new id; subclasses extend it.
  virtual void Reset();
  /// The object's radius in metres.
  virtual float Radius() const { return 1.0f; }

  int ID = kNoId;

 protected:
  OBJ_TYPE mObjType = OBJ_TYPE::BUILDING;
};
