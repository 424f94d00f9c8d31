#pragma once
// A stand-alone day clock of 60 seconds: sunrise at 15, sunset at 45.

class TimeManager {
 public:
  static constexpr int DAY_TIME_LENGTH = 60;  // seconds
  static constexpr int SUNRISE_TIME = 15;     // seconds into the day
  static constexpr int SUNSET_TIME = 45;      // seconds into the day

  static constexpr float SunRisePercent() { return static_cast<float>(SUNRISE_TIME) / DAY_TIME_LENGTH; }
  static constexpr float SunSetPercent() { return static_cast<float>(SUNSET_TIME) / DAY_TIME_LENGTH; }

  float CurTime() const { return mCurTime; }
  void SetCurTime(float time) { mCurTime = time; }
  /// Share of the day gone.
  float GetTimePercent() const { return mCurTime / DAY_TIME_LENGTH; }
  /// 0 at sunrise to 1 at sunset; 0 at night.
  float GetDayTimePercent() const;
  /// 0 at sunset, 0.5 at the turn of the day, 1 at sunrise; 0 by day.
  float GetNightTimePercent() const;
  bool IsNight() const;
  /// Back to sunrise.
  void Reset() { mCurTime = SUNRISE_TIME; }
  /// Moves the clock on by this frame's time.
  void Update();
  /// Moves the clock on by seconds.
  void Advance(float seconds);

 private:
  float mCurTime = 0;  // seconds into the day
};
