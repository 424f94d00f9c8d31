#pragma once
// A row of table EventData: a random travel event with a Yes and a No answer, each of two possible outcomes.

#include "game/core/GameEnums.h"
#include "game/core/tables/TableColumns.h"

#include <optional>
#include <string>
#include <vector>

class EventData {
 public:
  static constexpr const char* kTableName = "EventData";
  static void Columns(TableColumns<EventData>& columns);

  int ID = 0;
  int EventClass = -1;
  std::string EventName, EventInfo;
  std::string Yes_Info1;
  int Yes_Eff1 = 0, Yes_Item1 = 0, Yes_Value1 = 0, Yes_Chance1 = 0;
  std::string Yes_Info2;
  int Yes_Eff2 = 0, Yes_Item2 = 0, Yes_Value2 = 0, Yes_Chance2 = 0;
  std::string No_Info1;
  int No_Eff1 = 0, No_Item1 = 0, No_Value1 = 0, No_Chance1 = 0;
  std::string No_Info2;
  int No_Eff2 = 0, No_Item2 = 0, No_Value2 = 0, No_Chance2 = 0;
  int Trig_Type = 0;  // EVENT_TRIG_TYPE
  int Trig_Value = 0;
  int Chance = 0;

  /// Gathers both outcomes of each answer into two-entry lists, blank outcomes included; once.
  void Init();
  const std::vector<std::string>& Yes_Info();
  const std::vector<int>& Yes_Eff();
  const std::vector<int>& Yes_Item();
  const std::vector<int>& Yes_Value();
  const std::vector<int>& Yes_Chance();
  int Yes_Sum_Chance();
  const std::vector<std::string>& No_Info();
  const std::vector<int>& No_Eff();
  const std::vector<int>& No_Item();
  const std::vector<int>& No_Value();
  const std::vector<int>& No_Chance();
  int No_Sum_Chance();
  EVENT_TRIG_TYPE Trig_TypeE() const { return static_cast<EVENT_TRIG_TYPE>(Trig_Type); }

 private:
  std::vector<std::string> mYes_Info, mNo_Info;
  std::optional<std::vector<int>> mYes_Eff;
  std::vector<int> mYes_Item, mYes_Value, mYes_Chance;
  std::vector<int> mNo_Eff, mNo_Item, mNo_Value, mNo_Chance;
  int mYes_Sum_Chance = 0;
  int mNo_Sum_Chance = 0;
};
