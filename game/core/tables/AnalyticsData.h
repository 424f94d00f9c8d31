#pragma once
// A row of table AnalyticsData: a named analytics event with one parameter and value.

#include "game/core/tables/TableColumns.h"

#include <string>

class AnalyticsData {
 public:
  static constexpr const char* kTableName = "AnalyticsData";
  static void Columns(TableColumns<AnalyticsData>& columns) {
    columns.Int("ID", &AnalyticsData::ID);
    columns.Text("key", &AnalyticsData::key);
    columns.Text("param", &AnalyticsData::param);
    columns.Text("Value", &AnalyticsData::Value);
  }

  int ID = -1;
  std::string key;
  std::string param;
  std::string Value;
};
