#pragma once
// Cuts comma-separated text into records of cells; the tables and the localisation text share it.
//
// Records are read line by line (a line ends at a line feed, a carriage return or both); before a record starts every
// control character is skipped, so blank lines make no records, while spaces are kept. The two characters "\n" in a
// line become a line break. A cell that starts with a double quote may hold commas and line breaks up to its closing
// quote, and two double quotes inside it stand for one. A comma at the very end of a line adds no empty cell.

#include <string>
#include <string_view>
#include <vector>

class CsvReader {
 public:
  explicit CsvReader(std::string_view data);

  /// The next record's cells; false once the data is used up.
  bool ReadRecord(std::vector<std::string>& cells);

 private:
  bool ReadLine(bool skipControl, std::string& line);

  std::string_view mData;
  size_t mPos = 0;
};
