#pragma once
// A row of table MailTextData: a mail's title and body.

#include "game/core/tables/TableColumns.h"

#include <string>

class MailTextData {
 public:
  static constexpr const char* kTableName = "MailTextData";
  static void Columns(TableColumns<MailTextData>& columns) {
    columns.Int("ID", &MailTextData::ID);
    columns.Text("MailName", &MailTextData::MailName);
    columns.Text("Text", &MailTextData::Text);
  }

  int ID = -1;
  std::string MailName;
  std::string Text;
};
