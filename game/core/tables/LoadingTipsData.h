#pragma once
// A row of table LoadingTipsData: a tip shown while a scene loads.

#include "game/core/tables/TableColumns.h"

#include <string>

class LoadingTipsData {
 public:
  static constexpr const char* kTableName = "LoadingTipsData";
  static void Columns(TableColumns<LoadingTipsData>& columns) {
    columns.Int("ID", &LoadingTipsData::ID);
    columns.Text("TIPS", &LoadingTipsData::TIPS);
    columns.Text("title", &LoadingTipsData::title);
  }

  int ID = -1;
  std::string TIPS;
  std::string title;
};
