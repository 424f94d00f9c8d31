#pragma once
// A row of table EffInfoData: an effect that a skill applies. Times and distances are in tenths.

#include "game/core/tables/TableColumns.h"

#include <string>

class EffInfoData {
 public:
  static constexpr const char* kTableName = "EffInfoData";
  static void Columns(TableColumns<EffInfoData>& columns);

  int ID = -1;
  std::string Name;
  std::string HitAction;  // ActionData name played on the target
  int Target = 0;
  int ForceMove = 0;
  int MoveTime = 0;      // tenths of a second
  int MoveAngle = 0;     // degrees
  int MoveDistance = 0;  // tenths of a metre
  int AreaType = 0;
  int Param1 = 0, Param2 = 0, Param3 = 0, Param4 = 0, Param5 = 0;  // tenths of a metre
  std::string MissilePrefab;

  float MoveTimeSecond() const { return MoveTime / 10.0f; }
  float MoveDistanceMeter() const { return MoveDistance / 10.0f; }
  float Param1Meter() const { return Param1 / 10.0f; }
  float Param2Meter() const { return Param2 / 10.0f; }
  float Param3Meter() const { return Param3 / 10.0f; }
  float Param4Meter() const { return Param4 / 10.0f; }
  float Param5Meter() const { return Param5 / 10.0f; }
};
