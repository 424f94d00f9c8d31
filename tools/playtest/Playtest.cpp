/*
 * Drives the game headlessly by turning text commands into calls on a simulated host and the game
 * running on it. The constructor builds the host, then the app on top of it, then fills a table of
 * named handlers; Start must succeed before commands are run. Run splits a line into words, looks
 * up the first and passes the rest to its handler, which answers with one line of JSON. Input
 * commands only queue events, and game time moves when Steps runs frames.
 */
#include "tools/playtest/Playtest.h"

#include "tools/playtest/PlaytestState.h"

#include "game/world/LoadingSceneCtl.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Time.h"
#include "engine/widget/WidgetQuery.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <sstream>

using nlohmann::json;

namespace {

constexpr int kMaxStepsPerCommand = 60 * 60 * 60;  // an hour of play

// Going through json escapes quotes and line breaks in the message, so the answer stays on one
// line.
std::string Error(const std::string& message) { return json{{"error", message}}.dump(); }
std::string Ok() { return json{{"ok", true}}.dump(); }

// Succeeds only if the whole text is a number: "12x" stops at used = 2 of 3 characters and fails.
// Text with no digits, or a value out of range, makes stoll throw, which also answers false.
bool ParseInt(const std::string& text, long long& out) {
  try {
    size_t used = 0;
    out = std::stoll(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

bool ParseNumber(const std::string& text, double& out) {
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    // stod also accepts "nan" and "inf"; isfinite keeps them away from coordinates and clock
    // skips.
    return used == text.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

}  // namespace

bool Playtest::ParseClock(const std::string& text, int64_t& unixMilliseconds) {
  int year, month, day, hour, minute, second;
  char tail;
  // The seventh conversion, tail, catches anything after the seconds: a clean text fills exactly
  // six fields, while a trailing "Z" makes it seven and is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6)
    return false;
  static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (year < 1970 || month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59) return false;
  // The month range has to be checked before this line, since month indexes the table. The leap
  // day is added for February only, so 2024-02-29 passes and 2026-02-29 does not.
  if (day < 1 || day > kDaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
  // Days from the civil date (proleptic Gregorian), after the well-known shifted-March calculation.
  int y = year - (month <= 2);
  // The year is at least 1970 here, so y is never negative and plain division gives the right
  // 400-year era.
  int era = y / 400;
  int yearOfEra = y - era * 400;
  int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 719468 shifts the count so that 1970-01-01 is day 0. For 2026-01-01, y is 2025, era 5,
  // yearOfEra 25, dayOfYear 306 and dayOfEra 9437, which gives day 20454.
  int64_t days = static_cast<int64_t>(era) * 146097 + dayOfEra - 719468;
  unixMilliseconds = ((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL;
  return true;
}

Playtest::Playtest(Options options) : mOptions(std::move(options)) {
  engine::SimHost::Options host;
  host.userFolder = mOptions.home;
  host.cacheFolder = mOptions.home + "/cache";
  host.size = {mOptions.width, mOptions.height};
  host.seed = mOptions.seed;
  int64_t start = 0;
  // A clock that does not parse leaves the host's own default start time in place.
  if (ParseClock(mOptions.clock, start)) host.startUnixMilliseconds = start;
  mHost = std::make_unique<engine::SimHost>(host);
  // A new driver is a new start of the game, even in the process of an earlier one: the first start is routed
  // afresh (title menu or new game) rather than to the map the earlier game was loading.
  LoadingSceneCtl::NextSceneId = -1;
  LoadingSceneCtl::PreSceneId = -1;
  LoadingSceneCtl::LoadingProgress = 0.0f;
  LoadingSceneCtl::LastChangePercent = 0;
  LoadingSceneCtl::TipsId = -1;
  mApp = std::make_unique<GameApp>(*mHost);

  // Handlers capture this, so they are valid only as long as this driver. The upper limit also
  // keeps count within int for the cast.
  SetCommand("step", [this](const std::vector<std::string>& words) {
    long long count = 0;
    if (words.size() != 1 || !ParseInt(words[0], count) || count < 0 || count > kMaxStepsPerCommand)
      return Error("usage: step N (0 to " + std::to_string(kMaxStepsPerCommand) + ")");
    Steps(static_cast<int>(count));
    return Ok();
  });
  // Builds the handler for one kind of finger event; kind is captured by value because the handler
  // outlives this call. Up takes just the finger number and sends (-1, -1) as its position.
  auto finger = [](engine::FingerEvent::Kind kind) {
    return [kind](const std::vector<std::string>& words) {
      long long id = 0;
      double x = 0, y = 0;
      bool up = kind == engine::FingerEvent::Kind::Up;
      if (words.size() != (up ? 1u : 3u) || !ParseInt(words[0], id) || id < 0 || id > 9 ||
          (!up && (!ParseNumber(words[1], x) || !ParseNumber(words[2], y))))
        return Error(up ? "usage: up F" : "usage: down|move F X Y");
      engine::Input::Instance().QueueFinger(
          {kind, static_cast<int>(id), up ? engine::Vec2(-1.0f) : engine::Vec2(x, y)});
      return Ok();
    };
  };
  SetCommand("down", finger(engine::FingerEvent::Kind::Down));
  SetCommand("move", finger(engine::FingerEvent::Kind::Move));
  SetCommand("up", finger(engine::FingerEvent::Kind::Up));
  SetCommand("key", [](const std::vector<std::string>& words) {
    if (words.size() != 1 || words[0].empty()) return Error("usage: key NAME");
    // Press and release are queued together, in that order, so one command is a whole key stroke.
    engine::Input::Instance().QueueKey({true, words[0]});
    engine::Input::Instance().QueueKey({false, words[0]});
    return Ok();
  });
  SetCommand("skip", [this](const std::vector<std::string>& words) {
    double seconds = 0;
    if (words.size() != 1 || !ParseNumber(words[0], seconds)) return Error("usage: skip S");
    mHost->SkipWallClock(seconds);
    return Ok();
  });
  SetCommand("ui", [](const std::vector<std::string>& words) {
    return words.empty() ? engine::WidgetQuery::ToJson() : Error("usage: ui");
  });
  SetCommand("shot", [this](const std::vector<std::string>& words) {
    if (words.size() != 1 || words[0].empty()) return Error("usage: shot FILE");
    // Drawing starts with the first shot: until then the driver runs with no drawing context at all.
    std::string error;
    if (!mHost->HasGraphics() && !mHost->StartGraphics(&error)) return Error("no drawing context: " + error);
    // The picture is checked before saving, so a capture that drew nothing never reaches the file.
    engine::Picture picture = engine::Screenshot::Capture(GetEngine());
    if (picture.Empty()) return Error("nothing was drawn");
    if (!engine::Screenshot::SavePng(picture, words[0])) return Error("cannot write " + words[0]);
    return json{{"triangles", picture.stats.triangles}, {"drawCalls", picture.stats.drawCalls}}.dump();
  });
  SetCommand("state", [](const std::vector<std::string>& words) {
    return words.empty() ? PlaytestState::ToJson() : Error("usage: state");
  });
}

// Members are destroyed in reverse order of declaration, so mApp goes before the mHost it was
// built on.
Playtest::~Playtest() = default;

bool Playtest::Start(std::string& message) { return mApp->Start(message, mOptions.content); }

void Playtest::SetCommand(const std::string& name, Command command) { mCommands[name] = std::move(command); }

void Playtest::Steps(int count) {
  for (int i = 0; i < count; ++i) {
    // The host's time advances before the frame runs, so each frame sees the time it is meant to
    // simulate.
    mHost->Advance(engine::Time::kStep);
    mApp->GetEngine().Step();
  }
}

std::string Playtest::Run(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  // Words are split at whitespace with no quoting, so a file name or key name cannot contain a
  // space.
  for (std::string word; in >> word;) words.push_back(word);
  if (words.empty()) return Error("empty command");
  auto it = mCommands.find(words[0]);
  if (it == mCommands.end()) return Error("unknown command: " + words[0]);
  words.erase(words.begin());
  return it->second(words);
}
