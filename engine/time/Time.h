#pragma once
// The clocks. The game steps at exactly 1/60 s; scaled time follows the time scale, unscaled time does not, and
// real time is what the host's clock says since launch. The wall clock is LOCAL time in whole seconds since
// 0001-01-01, read once per frame.

#include <cstdint>
#include <string>

namespace engine {

class Time {
 public:
  static constexpr float kStep = 1.0f / 60.0f;            // seconds per step
  static constexpr int64_t kUnixToYearOne = 62135596800;  // seconds from 0001-01-01 to 1970-01-01

  /// Scaled seconds of this step (0 at time scale 0).
  static float DeltaTime();
  /// Seconds of this step whatever the time scale.
  static float UnscaledDeltaTime() { return kStep; }
  /// Scaled seconds since launch.
  static double TimeSinceStart();
  /// Unscaled seconds since launch (sum of steps).
  static double UnscaledTime();
  /// Seconds since launch by the host's real clock; ignores the time scale.
  static double RealTimeSinceStartup();
  static float TimeScale();
  static void SetTimeScale(float scale);
  /// Steps run so far; the first step is frame 1.
  static int64_t FrameCount();

  /// Local wall clock: whole seconds since 0001-01-01, latched at the start of the step.
  static int64_t WallSeconds();
  /// The same in milliseconds.
  static int64_t WallMilliseconds();
  /// Day of the year of the local wall clock, 1..366.
  static int LocalDayOfYear();
  /// Offset of the local zone from UTC at the latched moment, in seconds.
  static int64_t ZoneOffsetSeconds();
  /// Day of the year, 1..366, of a local moment in whole seconds since 0001-01-01.
  static int DayOfYear(int64_t wallSeconds);
  /// A local moment in milliseconds since 0001-01-01 as "yyyy-MM-dd HH-mm-ss-ffff" (ffff: ten-thousandths of a
  /// second), the form of the debug log's and screenshots' stamps.
  static std::string FormatWall(int64_t wallMilliseconds);
  /// The latched wall clock in that form.
  static std::string WallText() { return FormatWall(WallMilliseconds()); }

  // Driven by the engine loop.
  struct State {
    float timeScale = 1.0f;
    double scaledTime = 0;
    double unscaledTime = 0;
    double realTime = 0;
    int64_t frameCount = 0;
    int64_t wallMilliseconds = 0;  // local, since 0001-01-01
    int64_t zoneOffset = 0;
  };
  /// Advances one step: realSeconds and unixMilliseconds come from the host.
  static void BeginStep(double realSeconds, int64_t unixMilliseconds, int64_t zoneOffsetSeconds);
};

}  // namespace engine
