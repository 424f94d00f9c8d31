/*
 * Turns saved text into numbers and back, and passes reads and writes on to the preferences store.
 * Bad pieces are dropped one at a time and logged under their key, so a damaged entry does not
 * cost the rest of its list. Without an open store, reads give the fallback and writes do nothing.
 */
#include "game/state/SaveRecords.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/core/tables/ListParse.h"
#include "game/core/util/NumberText.h"

#include <algorithm>
#include <limits>

// With two fields required, "3_5;x_1;7" yields just {3, 5}: x is no number and 7 stands alone.
// Extra fields are kept, so callers may rely on the first minFields and must check the size for
// more.
std::vector<std::vector<int64_t>> SaveRecords::Records(const std::string& key, std::string_view text, size_t minFields,
                                                       char recordSeparator, char fieldSeparator) {
  std::vector<std::vector<int64_t>> records;
  for (std::string_view record : ListParse::Split(text, recordSeparator)) {
    std::vector<int64_t> fields;
    bool good = true;
    for (std::string_view field : ListParse::Split(record, fieldSeparator)) {
      int64_t value = 0;
      if (!NumberText::ParseInt64(field, value)) {
        good = false;
        break;
      }
      fields.push_back(value);
    }
    if (!good || fields.size() < minFields) {
      LogBad(key, record);
      continue;
    }
    records.push_back(std::move(fields));
  }
  return records;
}

// 5000000000 becomes 2147483647, where a plain cast would keep only the low bits.
int SaveRecords::Int(int64_t field) {
  return static_cast<int>(std::clamp<int64_t>(field, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// "4;a;9" gives 4 and 9. Later ids move up after a skipped piece, so an index here need not match
// the place in the text.
std::vector<int> SaveRecords::Ids(const std::string& key, std::string_view text, char separator) {
  std::vector<int> ids;
  for (std::string_view piece : ListParse::Split(text, separator)) {
    int id = 0;
    if (NumberText::ParseInt(piece, id))
      ids.push_back(id);
    else
      LogBad(key, piece);
  }
  return ids;
}

int64_t SaveRecords::Stamp(const std::string& key, const std::string& text, int64_t fallback) {
  int64_t stamp = 0;
  if (NumberText::ParseInt64(text, stamp)) return stamp;
  LogBad(key, text);
  return fallback;
}

// Ids reads this form back when given the same separator: 4, 9 and 12 become "4;9;12", and an
// empty list gives empty text.
std::string SaveRecords::JoinIds(const std::vector<int>& ids, char separator) {
  std::string text;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) text += separator;
    text += std::to_string(ids[i]);
  }
  return text;
}

void SaveRecords::LogBad(const std::string& key, std::string_view record) {
  engine::Log::Warn(engine::Str("Bad saved record :: ", key, " :: ", record));
}

int SaveRecords::GetInt(const std::string& key, int fallback) {
  return engine::Prefs::Exists() ? engine::Prefs::Current().GetInt(key, fallback) : fallback;
}

std::string SaveRecords::GetString(const std::string& key, const std::string& fallback) {
  return engine::Prefs::Exists() ? engine::Prefs::Current().GetString(key, fallback) : fallback;
}

// A closed store looks the same as a key that was never saved.
bool SaveRecords::HasKey(const std::string& key) {
  return engine::Prefs::Exists() && engine::Prefs::Current().HasKey(key);
}

void SaveRecords::SetInt(const std::string& key, int value) {
  if (engine::Prefs::Exists()) engine::Prefs::Current().SetInt(key, value);
}

void SaveRecords::SetString(const std::string& key, const std::string& value) {
  if (engine::Prefs::Exists()) engine::Prefs::Current().SetString(key, value);
}

void SaveRecords::Delete(const std::string& key) {
  if (engine::Prefs::Exists()) engine::Prefs::Current().Delete(key);
}
