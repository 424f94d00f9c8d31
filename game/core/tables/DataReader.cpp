/*
 * Fetches a table's text, cuts it into records of cells, tests a record's marker and logs cells
 * that did not convert; the import templates turn these pieces into rows.
 */
#include "game/core/tables/DataReader.h"

#include "engine/resource/Resources.h"
#include "game/core/tables/CsvReader.h"

#include <set>

std::string DataReader::GetBytes(std::string_view fileName) {
  std::string path = std::string(kFolder) + std::string(fileName);
  auto asset = engine::Resources::Load<engine::TextAsset>(path);
  if (!asset) {
    // A missing table is read again by its getters; say so once.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(path).second) engine::Log::Warn(engine::Str("No table at ", path));
    return {};
  }
  return asset->Text();
}

std::vector<std::vector<std::string>> DataReader::RecordsOf(std::string_view text) {
  std::vector<std::vector<std::string>> records;
  CsvReader reader(text);
  // push_back copies the cells, because the same buffer is handed to the next ReadRecord.
  std::vector<std::string> cells;
  while (reader.ReadRecord(cells)) records.push_back(cells);
  return records;
}

bool DataReader::IsMarked(const std::vector<std::string>& record) {
  // The star may stand anywhere in the first cell, so "x*" marks a record just as "*" does.
  return !record.empty() && !record[0].empty() && record[0].find('*') != std::string::npos;
}

void DataReader::LogBadCell(std::string_view fileName, std::string_view field, std::string_view cell, bool withId,
                            std::string_view id) {
  std::string line = engine::Str("error datafile=", fileName, " fieldinfo=", field, " fieldinfoValue=", cell);
  // Import asks for the id only when the result is CellResult::Failed.
  if (withId) line += engine::Str("  ID ", id);
  engine::Log::Info(line);
}
