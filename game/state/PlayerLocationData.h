#pragma once
// Where the player is on the world map, where a trip goes, when it started, walking or running, and the travel
// events drawn for the road. A trip runs on the wall clock, so it goes on while the game is closed.

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

class ChooseMapData;
class EventData;

class PlayerLocationData {
 public:
  PlayerLocationData();

  /// Seconds to walk or run between two points; the run ignores param.
  static int GetWalkTime(engine::Vec3 pos1, engine::Vec3 pos2, float param);
  static int GetRunTime(engine::Vec3 pos1, engine::Vec3 pos2, float param = 0.0f);
  static int GetMapWalkTime(int sourceMapId, int targetMapId);
  static int GetMapRunTime(int sourceMapId, int targetMapId);
  /// Energy a run of t seconds costs.
  static int GetRunTimeEnergy(int t);
  static int GetRunTimeEnergy(int curId, int targetId);
  static int GetRunTimeEnergy(engine::Vec3 pos1, engine::Vec3 pos2, float param);

  int CurChooseMapId() const { return mCurChooseMapId; }
  void SetCurChooseMapId(int id);
  int TargetChooseMapId() const { return mTargetChooseMapId; }
  void SetTargetChooseMapId(int id);
  const std::shared_ptr<ChooseMapData>& CurChooseMapData() const { return mCurChooseMapData; }
  const std::shared_ptr<ChooseMapData>& TargetChooseMapData() const { return mTargetChooseMapData; }

  bool IsMoving() const { return mCurChooseMapId != mTargetChooseMapId; }
  /// The trip's duration in seconds, walking or running.
  int NeedTime();
  int WalkTime() const { return mWalkTime; }
  /// Seconds of the trip left by the wall clock.
  int64_t RemainTime();
  /// The trip's progress, 0 to 1; arrives once the time has passed.
  float GetMovePercent();
  void ArriveTarget();
  void StartWalkMove(int targetMapId);
  /// Runs to a node, or switches a walk under way to running; false, and nothing changed, without the energy.
  bool StartRunMove(int targetMapId, engine::Vec3 pos1, engine::Vec3 pos2);
  void StartMove(int id);
  /// Forgets the cached trip times, so the next use works them out from today's day and travel speed.
  void RenewTripTimes() { mCalTimeMapId = kNoMap; }

  int EventIndex() const { return mEventIndex; }
  void SetEventIndex(int index) { mEventIndex = index; }
  std::vector<std::shared_ptr<EventData>>& EventDataList() { return mEventDataList; }
  int EventProgressIndex() const { return mEventProgressIndex; }
  void SetEventProgressIndex(int index) { mEventProgressIndex = index; }

  int LastBonusMapShowTime = 0;
  int LastEnterChooseMapId = -1;
  bool IsRun = false;
  int64_t MovingStartTime = 0;           // wall-clock second
  float MovingStartVireoTime = 0.0f;     // real seconds since start-up at the reference moment
  int64_t MovingStartVireoTimeTick = 0;  // wall-clock second at the same moment

 private:
  static constexpr int kNoMap = -1;
  static constexpr int kStaticEventClass = 1;
  static constexpr int kExclusiveEventClass = 3;

  void TakeStartNow();
  void RefreshTripTimes();
  void InitEventPool();
  bool IsTriggered(const EventData& event) const;
  void DrawEvent(std::shared_ptr<EventData>& previous);
  void RedrawRoute();

  int mCurChooseMapId = 0;
  int mTargetChooseMapId = 0;
  std::shared_ptr<ChooseMapData> mCurChooseMapData;
  std::shared_ptr<ChooseMapData> mTargetChooseMapData;
  int mCalTimeMapId = kNoMap;
  int mWalkTime = 0;
  int mRunTime = 0;
  int mEventIndex = 0;
  std::vector<std::shared_ptr<EventData>> mEventDataList;
  int mEventProgressIndex = 0;
  std::vector<std::shared_ptr<EventData>> mCurEventPool;
  std::vector<std::shared_ptr<EventData>> mStaticEventPool;
  std::vector<std::shared_ptr<EventData>> mTempEventPool;
  int mStaticEventRate = 0;
  int mCurTempEventRate = 0;
};
