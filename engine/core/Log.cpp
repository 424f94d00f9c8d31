/*
 * Passes each line to one spdlog logger on standard error, then to the listener if one is set,
 * counting errors on the way.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace engine {

namespace {
std::atomic<int> gErrors{0};
Log::Listener gListener = nullptr;

spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto made = spdlog::stderr_color_mt("fogbound");
    made->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    made->set_level(spdlog::level::info);
    return made;
  }();
  return *logger;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  switch (level) {
    case LogLevel::Info:
      // The text goes in as an argument, not as the format, so braces in it are printed as they
      // stand.
      Logger().info("{}", text);
      break;
    case LogLevel::Warning:
      Logger().warn("{}", text);
      break;
    case LogLevel::Error:
      // Counted before the listener runs, so ErrorCount() read there includes this line.
      ++gErrors;
      Logger().error("{}", text);
      break;
  }
  if (gListener) gListener(level, text);
}

int Log::ErrorCount() { return gErrors.load(); }
void Log::SetListener(Listener listener) { gListener = listener; }

}  // namespace engine
