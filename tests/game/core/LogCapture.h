/*
 * Construction empties the buffer and hooks the log, destruction unhooks it, and the queries
 * search what has arrived. The buffer is static, so keep one capture alive at a time: a second
 * would empty the first one's lines.
 */
#pragma once
// Collects the log lines written while it lives, for tests that check the game's exact texts.

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class LogCapture {
 public:
  LogCapture() {
    Lines().clear();
    engine::Log::SetListener(
        [](engine::LogLevel level, std::string_view text) { Lines().emplace_back(level, std::string(text)); });
  }
  ~LogCapture() { engine::Log::SetListener(nullptr); }

  static std::vector<std::pair<engine::LogLevel, std::string>>& Lines() {
    static std::vector<std::pair<engine::LogLevel, std::string>> lines;
    return lines;
  }
  /// The texts alone, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (auto& line : Lines()) texts.push_back(line.second);
    return texts;
  }
  // Matches a whole line exactly, not a part of one.
  bool Contains(std::string_view text) const {
    return std::any_of(Lines().begin(), Lines().end(), [&](auto& line) { return line.second == text; });
  }
  bool AnyStartsWith(std::string_view prefix) const {
    // rfind from position 0 can match only at the very start, so the rest of the line is not
    // searched.
    return std::any_of(Lines().begin(), Lines().end(), [&](auto& line) { return line.second.rfind(prefix, 0) == 0; });
  }
  void Clear() { Lines().clear(); }
};
