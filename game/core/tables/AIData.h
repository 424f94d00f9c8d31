#pragma once
// A row of table AIData: the parameters of an NPC's brain. Distances are in centimetres and times in milliseconds;
// the ranged getters draw a new value at every call.

#include "game/core/GameEnums.h"
#include "game/core/tables/TableColumns.h"

class AIData {
 public:
  static constexpr const char* kTableName = "AIData";
  static void Columns(TableColumns<AIData>& columns);

  int ID = 0;
  int LockType = 0;
  int LockDistance = 0;                              // centimetres
  int AroundProb = 0;                                // percent
  int AroundTimeMin = 0, AroundTimeMax = 0;          // milliseconds
  int AroundMaxAngel = 0, AroundMinAngel = 0;        // degrees
  int AroundMinDistance = 0, AroundMaxDistance = 0;  // centimetres
  int ActionMinTime = 0, ActionMaxTime = 0;          // milliseconds
  int ReturnDistance = 0;                            // centimetres
  int PatrolType = 0;                                // PATROL_TYPE
  int PatrolDistance = 0;                            // centimetres
  int LockAngle = 0;                                 // degrees

  float LockDistanceMeter() const { return LockDistance / 100.0f; }
  /// The lock-on distance squared, in square metres, for comparing squared distances.
  float SqrtLockDistanceMeter() const { return static_cast<float>(LockDistance * LockDistance) / 10000.0f; }
  float AroundTimeSecond() const;
  int AroundAngle() const;
  float AroundDistanceMeter() const;
  float ActionTimeSecond() const;
  float ReturnDistanceMeter() const { return ReturnDistance / 100.0f; }
  float PatrolDistanceMeter() const { return PatrolDistance / 100.0f; }
  PATROL_TYPE PATROL_Type() const { return static_cast<PATROL_TYPE>(PatrolType); }
};
