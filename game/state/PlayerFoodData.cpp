/*
 * Lets food and water build up over time and holds them until the player collects them into the
 * backpack. The kinds and speeds come from the player's current level row, while counts, item ids
 * and time stamps are kept here. UpdateFoodInfo turns elapsed time into whole units and should run
 * before the time and percent getters, which only read the stamps. Food and water share the same
 * helpers, and water is skipped while the level has none.
 */
#include "game/state/PlayerFoodData.h"

#include "engine/time/Time.h"
#include "game/core/tables/ExpData.h"
#include "game/core/util/TimeTools.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"

#include <algorithm>

namespace {
constexpr int kNoWater = -1;
constexpr int kFallbackSpeed = 1;  // seconds; the tables promise at least this
}  // namespace

int PlayerFoodData::LevelFoodId() const {
  auto level = mPlayerData.CurLevelData();
  return level ? level->FoodId : -1;
}
// The fallback also keeps Produce and Percent from dividing by zero.
int PlayerFoodData::LevelFoodSpeed() const {
  auto level = mPlayerData.CurLevelData();
  return level && level->FoodSpeed > 0 ? level->FoodSpeed : kFallbackSpeed;
}
int PlayerFoodData::LevelWaterId() const {
  auto level = mPlayerData.CurLevelData();
  return level ? level->WaterId : kNoWater;
}
int PlayerFoodData::LevelWaterSpeed() const {
  auto level = mPlayerData.CurLevelData();
  return level && level->WaterSpeed > 0 ? level->WaterSpeed : kFallbackSpeed;
}

// With a speed of 60, a stamp of 0 and a time of 150, 2 units are added and the stamp moves to
// 120, leaving 30 already run. At the maximum the stamp stands still.
void PlayerFoodData::Produce(int& num, int64_t& stamp, int speed, int maxNum) {
  if (num >= maxNum) return;
  int64_t k = (TimeTools::GetCurSystemTimeTicks() - stamp) / speed;
  if (k <= 0) return;
  num = static_cast<int>(std::min<int64_t>(num + k, maxNum));
  stamp += k * speed;  // the part of a unit already run carries over
}

void PlayerFoodData::UpdateFoodInfo() {
  int64_t frame = engine::Time::FrameCount();
  // Several callers in one frame cause a single update.
  if (timeCount == frame) return;
  timeCount = frame;
  // The kind changes only while the store is empty, so units made before a level change keep their
  // item.
  if (mCurFoodNum == 0) mCurFoodId = LevelFoodId();
  Produce(mCurFoodNum, mLastFoodTimeTick, LevelFoodSpeed(), CurFoodMaxNum);
  if (LevelWaterId() == kNoWater) return;
  if (mCurWaterNum == 0) mCurWaterId = LevelWaterId();
  Produce(mCurWaterNum, mLastWaterTimeTick, LevelWaterSpeed(), CurWaterMaxNum);
}

int64_t PlayerFoodData::GetFoodRemainTime() const {
  return mLastFoodTimeTick + LevelFoodSpeed() - TimeTools::GetCurSystemTimeTicks();
}

int64_t PlayerFoodData::GetWaterRemainTime() const {
  return mLastWaterTimeTick + LevelWaterSpeed() - TimeTools::GetCurSystemTimeTicks();
}

// A full store counts as 1, since its stamp no longer moves.
float PlayerFoodData::Percent(int num, int64_t stamp, int speed, int maxNum) {
  if (num >= maxNum) return 1.0f;
  float part = static_cast<float>(TimeTools::GetCurSystemTimeTicks() - stamp) / static_cast<float>(speed);
  return std::clamp(part, 0.0f, 1.0f);
}

float PlayerFoodData::GetFoodProducePercent() const {
  return Percent(mCurFoodNum, mLastFoodTimeTick, LevelFoodSpeed(), CurFoodMaxNum);
}

float PlayerFoodData::GetWaterProducePercent() const {
  return Percent(mCurWaterNum, mLastWaterTimeTick, LevelWaterSpeed(), CurWaterMaxNum);
}

// Takes out what fits and keeps the rest. ForceAddItem leaves the remainder in the stack, so 10
// units with room for 7 leave 3.
void PlayerFoodData::Collect(int& num, int id, int64_t& stamp, int maxNum) {
  if (num <= 0) return;
  ItemDataGameData stack(ITEM_CONTAINER_TYPE::INVALID);
  stack.SetItemId(id);
  stack.SetStackNum(num);
  if (stack.IsEmpty()) return;  // an item the tables do not know stays where it is
  mPlayerData.BackPackContainer()->ForceAddItem(stack, 0);
  int left = stack.IsEmpty() ? 0 : stack.StackNum();
  // Production was halted while full; it starts again once room is made.
  if (num >= maxNum && left < maxNum) stamp = TimeTools::GetCurSystemTimeTicks();
  num = left;
}

void PlayerFoodData::CollectFood() {
  Collect(mCurFoodNum, mCurFoodId, mLastFoodTimeTick, CurFoodMaxNum);
  // An emptied store takes the current level's item at once, without waiting for the next update.
  if (mCurFoodNum == 0) mCurFoodId = LevelFoodId();
}

void PlayerFoodData::CollectWater() {
  Collect(mCurWaterNum, mCurWaterId, mLastWaterTimeTick, CurWaterMaxNum);
  if (mCurWaterNum == 0) mCurWaterId = LevelWaterId();
}
