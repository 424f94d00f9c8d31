#pragma once
// One workshop order: units of an item still to make and collect, counted by the wall clock from a start second
// (the building workshops) or by real time from when it was made or last collected from (the hand workshop).

#include <cstdint>
#include <memory>

class ItemData;

class ProduceDataGameData {
 public:
  ProduceDataGameData(int itemId, int targetNum, int64_t startTime);

  int ItemId() const { return mItemId; }
  void SetItemId(int id);
  const std::shared_ptr<ItemData>& GetItemData() const { return mItemData; }

  /// Units finished by the wall clock.
  int GetCurProduceNum() const;
  /// Units finished by real time.
  int GetCurProduceNumReal() const;
  float GetProducePercent() const;
  float GetProducePercentReal() const;
  /// Seconds until the whole order is done; 0 once it is.
  int64_t GetRemainTime() const;
  /// Takes the finished units out of an order still running; 0 when none is finished or the order is complete.
  int Collect();

  int TargetProduceNum = 0;
  int64_t ProduceStartTime = 0;  // wall-clock second

 private:
  int ProduceTime() const;

  int mItemId = 0;
  float mProduceSetTime = 0.0f;  // real seconds since start-up
  std::shared_ptr<ItemData> mItemData;
};
