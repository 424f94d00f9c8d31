#pragma once
// A row of table SkillData: an NPC skill. Times are in milliseconds and distances in centimetres.

#include "game/core/tables/TableColumns.h"

#include <optional>
#include <string>
#include <vector>

class SkillData {
 public:
  static constexpr const char* kTableName = "SkillData";
  static void Columns(TableColumns<SkillData>& columns);

  int ID = -1;
  std::string Name;  // text reference of the name
  std::string Icon;
  std::string ActionName;  // ActionData name of the skill's action
  int CastTime = 0;        // milliseconds
  std::string CastAction;
  int CD = 0;             // milliseconds
  int TraceDistance = 0;  // centimetres
  int HoldTime = 0;       // milliseconds
  int AutoMoveFlag = 0;
  int MoveTime = 0;      // milliseconds
  int MoveDistance = 0;  // centimetres
  int MoveAngle = 0;     // degrees
  int EffId_0 = -1, EffId_1 = -1, EffId_2 = -1;
  int EffTime_0 = 0, EffTime_1 = 0, EffTime_2 = 0;  // milliseconds
  int CanBeBreak = 0;
  int MaxAttackCount = 1;
  int Locklevel = 1;
  std::string CamRockID;  // camera-shake ids, "2#5"

  std::string MName() const;
  float CastTimeSecond() const { return CastTime / 1000.0f; }
  float MoveTimeSecond() const { return MoveTime / 1000.0f; }
  float CDSecond() const { return CD / 1000.0f; }
  float HoldTimeSecond() const { return HoldTime / 1000.0f; }
  float EffTime_0Second() const { return EffTime_0 / 1000.0f; }
  float EffTime_1Second() const { return EffTime_1 / 1000.0f; }
  float EffTime_2Second() const { return EffTime_2 / 1000.0f; }
  float TraceDistanceMeter() const { return TraceDistance / 100.0f; }
  float MoveDistanceMeter() const { return MoveDistance / 100.0f; }
  /// The camera-shake ids as texts, or none when there are none. Split once.
  const std::optional<std::vector<std::string>>& CamRockIDList();

 private:
  std::optional<std::vector<std::string>> mCamRockIDList;
};
