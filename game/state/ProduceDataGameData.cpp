/*
 * Counts an order's finished units by dividing the time passed by the seconds per unit, up to the
 * number still owed. Two clocks run side by side, the wall clock from ProduceStartTime and real
 * time from mProduceSetTime; Collect moves both starts and lowers the target.
 */
#include "game/state/ProduceDataGameData.h"

#include "engine/time/Time.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/util/TimeTools.h"

#include <algorithm>

namespace {
float RealNow() { return static_cast<float>(engine::Time::RealTimeSinceStartup()); }
}  // namespace

ProduceDataGameData::ProduceDataGameData(int itemId, int targetNum, int64_t startTime)
    : TargetProduceNum(targetNum), ProduceStartTime(startTime), mProduceSetTime(RealNow()) {
  SetItemId(itemId);
}

void ProduceDataGameData::SetItemId(int id) {
  mItemId = id;
  mItemData = DataManager::GetItemDataById(id);
}

int ProduceDataGameData::ProduceTime() const {
  // The tables promise at least one second per unit; a broken row must not divide by zero.
  return mItemData && mItemData->ProduceTime > 0 ? mItemData->ProduceTime : 1;
}

// A start ahead of the clock gives 0 instead of a negative count; 65 s at 10 s per unit gives 5
// when only 5 are owed.
int ProduceDataGameData::GetCurProduceNum() const {
  int64_t made = (TimeTools::GetCurSystemTimeTicks() - ProduceStartTime) / ProduceTime();
  return static_cast<int>(std::clamp<int64_t>(made, 0, TargetProduceNum));
}

int ProduceDataGameData::GetCurProduceNumReal() const {
  int seconds = static_cast<int>(RealNow() - mProduceSetTime);
  return std::min(TargetProduceNum, seconds / ProduceTime());
}

float ProduceDataGameData::GetProducePercent() const {
  float total = static_cast<float>(ProduceTime()) * TargetProduceNum;
  // An order with nothing left to make counts as complete and avoids dividing by zero.
  if (total <= 0.0f) return 1.0f;
  return std::clamp(static_cast<float>(TimeTools::GetCurSystemTimeTicks() - ProduceStartTime) / total, 0.0f, 1.0f);
}

float ProduceDataGameData::GetProducePercentReal() const {
  float total = static_cast<float>(ProduceTime()) * TargetProduceNum;
  if (total <= 0.0f) return 1.0f;
  return std::clamp((RealNow() - mProduceSetTime) / total, 0.0f, 1.0f);
}

int64_t ProduceDataGameData::GetRemainTime() const {
  int64_t end = ProduceStartTime + static_cast<int64_t>(ProduceTime()) * TargetProduceNum;
  return std::max<int64_t>(0, end - TimeTools::GetCurSystemTimeTicks());
}

// With 5 units of 10 s started at 100, collecting at 125 returns 2, moves the start to 120 and
// leaves 3, so the order still ends at 150.
int ProduceDataGameData::Collect() {
  int n = GetCurProduceNum();
  if (n <= 0 || GetRemainTime() <= 0) return 0;
  int64_t now = TimeTools::GetCurSystemTimeTicks();
  ProduceStartTime = now - ((now - ProduceStartTime) % ProduceTime());  // the unit under way keeps its progress
  mProduceSetTime = RealNow();
  TargetProduceNum -= n;
  return n;
}
