#pragma once
// The game's log: three levels, written to standard error (and the host's log). Error lines are counted so that
// tests and the play-test driver can tell a clean run from one that went wrong.

#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warn(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  /// Error-level lines written since start.
  static int ErrorCount();
  /// Lets a listener see each line (the host's console, a test). Pass nullptr to remove it.
  using Listener = void (*)(LogLevel, std::string_view);
  static void SetListener(Listener listener);
};

/// Joins anything that streams into one string: Str("no model ", path, " at ", 3).
template <class... Args>
std::string Str(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

}  // namespace engine
