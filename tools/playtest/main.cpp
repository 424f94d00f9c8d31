// playtest --home DIR [--seed N] [--size 1280x720] [--clock 2026-01-01T12:00:00]
// The game on a simulated host: one command a line on standard input, one JSON line an answer on standard output.

#include "tools/playtest/Playtest.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {
// Exit code 2 means bad arguments; a game that fails to start gives 1, and the end of input gives
// 0.
int Usage() {
  std::fprintf(stderr, "usage: playtest --home DIR [--seed N] [--size WxH] [--clock YYYY-MM-DDTHH:MM:SS]\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  Playtest::Options options;
  bool haveHome = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Every option takes a value, so a name in last place is an error.
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    if (arg == "--home") {
      options.home = value;
      haveHome = true;
    } else if (arg == "--seed") {
      size_t used = 0;
      try {
        // stoull would accept "-1" and wrap it to a huge seed, so a minus sign is refused first.
        if (value.empty() || value[0] == '-') return Usage();
        options.seed = std::stoull(value, &used);
      } catch (...) {
        return Usage();
      }
      if (used != value.size()) return Usage();
    } else if (arg == "--size") {
      char tail = 0;
      if (std::sscanf(value.c_str(), "%dx%d%c", &options.width, &options.height, &tail) != 2 || options.width < 64 ||
          options.height < 64 || options.width > 8192 || options.height > 8192)
        return Usage();
    } else if (arg == "--clock") {
      int64_t unused;
      // Checked here because the Playtest constructor ignores a malformed clock without a message.
      if (!Playtest::ParseClock(value, unused)) return Usage();
      options.clock = value;
    } else {
      return Usage();
    }
  }
  if (!haveHome) return Usage();
  Playtest playtest(options);
  std::string message;
  if (!playtest.Start(message)) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  for (std::string line; std::getline(std::cin, line);) {
    // endl flushes each answer, so a program on the other end of a pipe can wait for it before
    // sending more. Blank lines and bad commands get an error answer and the loop goes on.
    std::cout << playtest.Run(line) << std::endl;
  }
  return 0;
}
