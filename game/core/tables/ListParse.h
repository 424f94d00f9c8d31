#pragma once
// The sub-lists that table cells hold: ids ("1001;1002"), id and count pairs ("1001_2;1004_1") and records of a few
// numbers ("150_-40_90"). An entry that is not well formed is logged and skipped whole, so lists that are filled
// side by side from one cell stay the same length.

#include <string>
#include <string_view>
#include <vector>

class ListParse {
 public:
  /// The pieces of text between separators; empty text gives no pieces.
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  /// Whole numbers separated by separator. where names the cell for the log ("ChooseMapData 4 LinkMap").
  static std::vector<int> Ints(std::string_view text, char separator, std::string_view where);
  /// Records separated by recordSeparator, each of minParts to maxParts whole numbers separated by partSeparator.
  static std::vector<std::vector<int>> Records(std::string_view text, char recordSeparator, char partSeparator,
                                               size_t minParts, size_t maxParts, std::string_view where);
  /// Pairs of whole numbers, split into two parallel lists.
  static void Pairs(std::string_view text, char recordSeparator, char partSeparator, std::vector<int>& first,
                    std::vector<int>& second, std::string_view where);
  /// The log line for an entry that was skipped.
  static void LogBadEntry(std::string_view where, std::string_view entry);
};
