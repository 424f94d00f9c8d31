#pragma once
// A row of table TextData: a numbered speech line, caption or tip.

#include "game/core/tables/TableColumns.h"

#include <string>

class TextData {
 public:
  static constexpr const char* kTableName = "TextData";
  static void Columns(TableColumns<TextData>& columns) {
    columns.Int("ID", &TextData::ID);
    columns.Text("English_Text", &TextData::English_Text);
  }

  int ID = -1;
  std::string English_Text;

  const std::string& Text() const { return English_Text; }
};
