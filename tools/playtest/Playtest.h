#pragma once
// The play-test driver: the whole game on the simulated host, driven one command at a time. The command-line
// `playtest` reads commands from standard input; scenario tests call the same commands in process.
//
//   step N              runs N frames; real time and the wall clock advance by N/60 s
//   down F X Y, move F X Y, up F   finger F at pixels from the top left; delivered by the next step
//   key NAME            presses and releases a key (Escape)
//   skip S              moves the wall clock by S seconds
//   ui                  every visible widget: path, rect, text, sprite, touchable
//   state               the game's state
//   shot FILE           writes a PNG; answers the triangles and draw calls over all passes
// Each answer is one line of JSON; a bad command answers {"error": ...}.

#include "app/GameApp.h"
#include "engine/host/SimHost.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Playtest {
 public:
  struct Options {
    std::string home = ".";
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::string clock = "2026-01-01T12:00:00";
    std::string content;  // empty: found next to the executable
  };
  /// A command's words after its name; answers one JSON line.
  using Command = std::function<std::string(const std::vector<std::string>& words)>;

  explicit Playtest(Options options);
  ~Playtest();

  /// Starts the game; false with a message when it cannot.
  bool Start(std::string& message);
  /// Runs one command line and answers it.
  std::string Run(const std::string& line);
  /// Adds or replaces a command (the game adds its state fields, drawing adds shots).
  void SetCommand(const std::string& name, Command command);

  void Steps(int count);
  engine::SimHost& Host() { return *mHost; }
  engine::Engine& GetEngine() { return mApp->GetEngine(); }

  /// Reads "YYYY-MM-DDTHH:MM:SS" as UTC milliseconds since 1970; false when malformed.
  static bool ParseClock(const std::string& text, int64_t& unixMilliseconds);

 private:
  Options mOptions;
  std::unique_ptr<engine::SimHost> mHost;
  std::unique_ptr<GameApp> mApp;
  std::map<std::string, Command> mCommands;
};
