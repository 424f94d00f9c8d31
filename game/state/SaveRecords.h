#pragma once
// The text form of saved records and the store they live in: splitting, reading each field as a whole number,
// and the reads and writes of the preferences store (none of which happen while no store is open).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SaveRecords {
 public:
  static constexpr char kRecordSeparator = ';';
  static constexpr char kFieldSeparator = '_';

  /// The records of a saved list, each read into whole numbers. A record with fewer than minFields fields or a
  /// field that is no number is logged under the key and skipped.
  static std::vector<std::vector<int64_t>> Records(const std::string& key, std::string_view text, size_t minFields,
                                                   char recordSeparator = kRecordSeparator,
                                                   char fieldSeparator = kFieldSeparator);
  /// A field read as a 32-bit value, held at the nearest end when it lies beyond: an overlong id then matches no
  /// row instead of wrapping round onto one.
  static int Int(int64_t field);
  /// Ids joined by one separator; a piece that is no number is logged and skipped.
  static std::vector<int> Ids(const std::string& key, std::string_view text, char separator = kRecordSeparator);
  /// A 64-bit stamp kept as text; the fallback (logged) when it is no number.
  static int64_t Stamp(const std::string& key, const std::string& text, int64_t fallback);
  /// Ids joined by separator, without one at the end.
  static std::string JoinIds(const std::vector<int>& ids, char separator = kRecordSeparator);
  /// Logs a saved record that is skipped.
  static void LogBad(const std::string& key, std::string_view record);

  static int GetInt(const std::string& key, int fallback);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static bool HasKey(const std::string& key);
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
  static void Delete(const std::string& key);
};
