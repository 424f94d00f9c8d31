/*
 * Parses the small lists that tables keep inside one text cell. Split cuts the text; Ints reads
 * each piece as a number, while Records cuts every piece again into parts, and Pairs spreads
 * two-part records over two lists. A bad entry is logged with the caller's "where" text and left
 * out, and the rest are still read.
 */
#include "game/core/tables/ListParse.h"

#include "engine/core/Log.h"
#include "game/core/util/NumberText.h"

std::vector<std::string_view> ListParse::Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Empty text gives no pieces, while a separator at the end gives an empty last piece: "a;"
  // yields "a" and "". The pieces are views into text and must not outlive it.
  if (text.empty()) return pieces;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

void ListParse::LogBadEntry(std::string_view where, std::string_view entry) {
  engine::Log::Warn(engine::Str("error list ", where, " entry=", entry));
}

std::vector<int> ListParse::Ints(std::string_view text, char separator, std::string_view where) {
  std::vector<int> values;
  for (std::string_view piece : Split(text, separator)) {
    int value = 0;
    if (NumberText::ParseInt(piece, value))
      values.push_back(value);
    else
      LogBadEntry(where, piece);
  }
  return values;
}

std::vector<std::vector<int>> ListParse::Records(std::string_view text, char recordSeparator, char partSeparator,
                                                 size_t minParts, size_t maxParts, std::string_view where) {
  std::vector<std::vector<int>> records;
  for (std::string_view entry : Split(text, recordSeparator)) {
    std::vector<std::string_view> parts = Split(entry, partSeparator);
    std::vector<int> numbers;
    // The empty entry after the last separator in "3_20;" has no parts, so Pairs logs it and keeps
    // just (3, 20).
    bool good = parts.size() >= minParts && parts.size() <= maxParts;
    // The first part that fails ends the loop, and the numbers read so far are dropped with the
    // entry.
    for (size_t i = 0; good && i < parts.size(); ++i) {
      int value = 0;
      good = NumberText::ParseInt(parts[i], value);
      numbers.push_back(value);
    }
    if (good)
      records.push_back(std::move(numbers));
    else
      LogBadEntry(where, entry);
  }
  return records;
}

void ListParse::Pairs(std::string_view text, char recordSeparator, char partSeparator, std::vector<int>& first,
                      std::vector<int>& second, std::string_view where) {
  // The bounds 2, 2 guarantee that record[0] and record[1] exist. The output lists are appended
  // to, not cleared, so they must start equally long to stay in step.
  for (auto& record : Records(text, recordSeparator, partSeparator, 2, 2, where)) {
    first.push_back(record[0]);
    second.push_back(record[1]);
  }
}
