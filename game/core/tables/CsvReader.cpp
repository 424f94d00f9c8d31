#include "game/core/tables/CsvReader.h"

namespace {
constexpr char kFirstPrintable = 32;  // bytes below this never start a record
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string WithLineBreaks(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
}
}  // namespace

CsvReader::CsvReader(std::string_view data) : mData(data) {
  if (mData.substr(0, kByteOrderMark.size()) == kByteOrderMark) mPos = kByteOrderMark.size();
}

bool CsvReader::ReadLine(bool skipControl, std::string& line) {
  if (skipControl)
    while (mPos < mData.size() && static_cast<unsigned char>(mData[mPos]) < kFirstPrintable) ++mPos;
  if (mPos >= mData.size()) return false;
  size_t end = mData.find_first_of("\r\n", mPos);
  if (end == std::string_view::npos) end = mData.size();
  line = WithLineBreaks(mData.substr(mPos, end - mPos));
  mPos = end;
  if (mPos < mData.size() && mData[mPos] == '\r') ++mPos;
  if (mPos < mData.size() && mData[mPos] == '\n') ++mPos;
  return true;
}

bool CsvReader::ReadRecord(std::vector<std::string>& cells) {
  cells.clear();
  std::string line;
  if (!ReadLine(true, line)) return false;
  std::string cell;
  bool quoted = false;       // inside a quoted cell
  bool inCell = true;        // a cell is open (the line is never empty here)
  bool cellTouched = false;  // the open cell has taken a character, so a quote is only a quote
  size_t i = 0;
  while (true) {
    if (i >= line.size()) {
      if (quoted) {
        std::string next;
        if (!ReadLine(false, next)) {  // the data ended inside the quotes: keep what was read
          cells.push_back(cell);
          return true;
        }
        cell += '\n';
        line = std::move(next);
        i = 0;
        continue;
      }
      if (inCell) cells.push_back(cell);
      return true;
    }
    char c = line[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < line.size() && line[i + 1] == '"') {
          cell += '"';
          i += 2;
          continue;
        }
        quoted = false;  // the text up to the next comma still belongs to this cell
        ++i;
        continue;
      }
      cell += c;
      ++i;
      continue;
    }
    if (c == ',') {
      cells.push_back(cell);
      cell.clear();
      cellTouched = false;
      inCell = i + 1 < line.size();  // a comma that ends the line starts no cell
      ++i;
      continue;
    }
    if (c == '"' && !cellTouched) {
      quoted = true;
      cellTouched = true;
      ++i;
      continue;
    }
    cell += c;
    cellTouched = true;
    ++i;
  }
}
