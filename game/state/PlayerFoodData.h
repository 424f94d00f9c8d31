#pragma once
// The home base's food and water generator: up to ten units of each ready, one more every so many seconds by the
// wall clock, of the kinds the player's level row names.

#include <cstdint>

class PlayerDataManager;

class PlayerFoodData {
 public:
  static constexpr int CurFoodMaxNum = 10;
  static constexpr int CurWaterMaxNum = 10;

  explicit PlayerFoodData(PlayerDataManager& playerData) : mPlayerData(playerData) {}

  int CurFoodNum() const { return mCurFoodNum; }
  void SetCurFoodNum(int num) { mCurFoodNum = num; }
  int CurFoodId() const { return mCurFoodId; }
  void SetCurFoodId(int id) { mCurFoodId = id; }
  int64_t LastFoodTimeTick() const { return mLastFoodTimeTick; }
  void SetLastFoodTimeTick(int64_t tick) { mLastFoodTimeTick = tick; }
  int CurWaterNum() const { return mCurWaterNum; }
  void SetCurWaterNum(int num) { mCurWaterNum = num; }
  int CurWaterId() const { return mCurWaterId; }
  void SetCurWaterId(int id) { mCurWaterId = id; }
  int64_t LastWaterTimeTick() const { return mLastWaterTimeTick; }
  void SetLastWaterTimeTick(int64_t tick) { mLastWaterTimeTick = tick; }

  /// Adds the units made since the stamps; at most once a frame.
  void UpdateFoodInfo();
  /// Seconds until the next unit.
  int64_t GetFoodRemainTime() const;
  int64_t GetWaterRemainTime() const;
  float GetFoodProducePercent() const;
  float GetWaterProducePercent() const;
  /// Puts the ready units into the back pack; what does not fit stays ready.
  void CollectFood();
  void CollectWater();

 private:
  int LevelFoodId() const;
  int LevelFoodSpeed() const;
  int LevelWaterId() const;
  int LevelWaterSpeed() const;
  static void Produce(int& num, int64_t& stamp, int speed, int maxNum);
  static float Percent(int num, int64_t stamp, int speed, int maxNum);
  void Collect(int& num, int id, int64_t& stamp, int maxNum);

  int mCurFoodNum = 0;
  int mCurFoodId = 0;
  int64_t mLastFoodTimeTick = 0;
  int mCurWaterNum = 0;
  int mCurWaterId = 0;
  int64_t mLastWaterTimeTick = 0;
  PlayerDataManager& mPlayerData;
  int64_t timeCount = 0;  // frame of the last update
};
