#pragma once
// A row of table GameProcessData: the day-time value reached at one step of the run.

#include "game/core/tables/TableColumns.h"

class GameProcessData {
 public:
  static constexpr const char* kTableName = "GameProcessData";
  static void Columns(TableColumns<GameProcessData>& columns) {
    columns.Int("ID", &GameProcessData::ID);
    columns.Int("DayTime", &GameProcessData::DayTime);
  }

  int ID = -1;
  int DayTime = -1;
};
