/*
 * Times trips between nodes of the world map and draws the events met on the road. A trip is under
 * way while the current and target ids differ: StartWalkMove or StartRunMove stamps the start,
 * sets the target, works out both durations and stores the state, and GetMovePercent ends the trip
 * when it is asked after the time has passed. Wall-clock seconds carry the progress, and real time
 * since start-up adds the fraction between them. Durations are cached by target id, and events are
 * drawn anew only when the game's progress counter has moved on since the last draw.
 */
#include "game/state/PlayerLocationData.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EventData.h"
#include "game/core/util/TimeTools.h"
#include "game/state/AttributeGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/ChooseMapBaseRootLogic.h"
#include "game/world/ChooseMapSceneManager.h"
#include "game/world/PlayerChooseMapObj.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPercent = 100.0f;
constexpr float kDayWalkDivisor = 100.0f;  // walking grows by a hundredth per day step
constexpr float kDayRunDivisor = 5.0f;     // running grows by a second per five day steps
constexpr int kRunEnergyExtra = 5;

// Height is dropped, so hills add nothing to a trip; the points are copies and the caller's stay
// as they were.
float Distance(engine::Vec3 a, engine::Vec3 b) {
  a.y = 0.0f;
  b.y = 0.0f;
  return glm::length(a - b);
}

int DayTime() {
  GameManager* game = GameManager::Instance();
  return game ? game->CurDayTime : 0;
}

float WorldSpeed() {
  GameManager* game = GameManager::Instance();
  return game ? game->PlayerData().WorldSpeed : 0.0f;
}

float RealNow() { return static_cast<float>(engine::Time::RealTimeSinceStartup()); }
}  // namespace

PlayerLocationData::PlayerLocationData() = default;

// The day stretches the walk and the travel speed is a percentage taken off. A base of 200 s on
// day 50 at speed 25 gives 200 * 1.5 * 0.75 = 225 s, rounded down.
int PlayerLocationData::GetWalkTime(engine::Vec3 pos1, engine::Vec3 pos2, float param) {
  float d = Distance(pos1, pos2);
  float day = static_cast<float>(DayTime());
  float ws = WorldSpeed();
  float walk = ((d / GameDefine::MapLength) * GameDefine::ChooseMapWalkMaxTime * param) *
               (day / kDayWalkDivisor + 1.0f) * (1.0f - ws / kPercent);
  return static_cast<int>(std::floor(walk));
}

// Here the day adds seconds instead of multiplying, and it does so before the speed cut. A base of
// 30 s on day 10 at speed 25 gives (30 + 2) * 0.75 = 24 s, rounded up.
int PlayerLocationData::GetRunTime(engine::Vec3 pos1, engine::Vec3 pos2, float /*param*/) {
  float d = Distance(pos1, pos2);
  float day = static_cast<float>(DayTime());
  float ws = WorldSpeed();
  float run =
      ((d / GameDefine::MapLength) * GameDefine::ChooseMapRunMaxTime + day / kDayRunDivisor) * (ws / -kPercent + 1.0f);
  return static_cast<int>(std::ceil(run));
}

// The walk factor comes from the target's row, so the way back can take a different time. A
// missing row gives 0, which GetMovePercent treats as already arrived.
int PlayerLocationData::GetMapWalkTime(int sourceMapId, int targetMapId) {
  auto source = DataManager::GetChooseMapDataById(sourceMapId);
  auto target = DataManager::GetChooseMapDataById(targetMapId);
  if (!source || !target) return 0;
  return GetWalkTime(source->V3Pos(), target->V3Pos(), target->WalkParamF());
}

int PlayerLocationData::GetMapRunTime(int sourceMapId, int targetMapId) {
  auto source = DataManager::GetChooseMapDataById(sourceMapId);
  auto target = DataManager::GetChooseMapDataById(targetMapId);
  if (!source || !target) return 0;
  return GetRunTime(source->V3Pos(), target->V3Pos());
}

// A run of 0 s still costs 5 and one of 20 s costs 25, as long as that is within MaxRunTime, the
// ceiling for longer runs.
int PlayerLocationData::GetRunTimeEnergy(int t) { return std::clamp(t + kRunEnergyExtra, 0, GameDefine::MaxRunTime); }

int PlayerLocationData::GetRunTimeEnergy(int curId, int targetId) {
  return GetRunTimeEnergy(GetMapRunTime(curId, targetId));
}

int PlayerLocationData::GetRunTimeEnergy(engine::Vec3 pos1, engine::Vec3 pos2, float /*param*/) {
  return GetRunTimeEnergy(GetRunTime(pos1, pos2));
}

// The id and its row change together here; setting one without the other would leave ArriveTarget
// judging the wrong node.
void PlayerLocationData::SetCurChooseMapId(int id) {
  mCurChooseMapId = id;
  mCurChooseMapData = DataManager::GetChooseMapDataById(id);
}

void PlayerLocationData::SetTargetChooseMapId(int id) {
  mTargetChooseMapId = id;
  mTargetChooseMapData = DataManager::GetChooseMapDataById(id);
}

// The cache is keyed by the target alone. A new start node, day or travel speed goes unnoticed
// until this is called directly or RenewTripTimes clears the key.
void PlayerLocationData::RefreshTripTimes() {
  mRunTime = GetMapRunTime(mCurChooseMapId, mTargetChooseMapId);
  mWalkTime = GetMapWalkTime(mCurChooseMapId, mTargetChooseMapId);
  mCalTimeMapId = mTargetChooseMapId;
}

int PlayerLocationData::NeedTime() {
  if (mTargetChooseMapId != mCalTimeMapId) RefreshTripTimes();
  return IsRun ? mRunTime : mWalkTime;
}

// Not held at zero: with a start at 1000, 60 s needed and the clock at 1075 it gives -15.
int64_t PlayerLocationData::RemainTime() { return MovingStartTime + NeedTime() - TimeTools::GetCurSystemTimeTicks(); }

// More than a getter, since asking after the end makes the player arrive. With both start stamps
// at the same second, 50.0 s real time then and 62.5 s now, 12.5 s have passed; of 50 s needed
// that is 0.25.
float PlayerLocationData::GetMovePercent() {
  // The wall-clock stamps are subtracted as integers first, because a float cannot hold seconds of
  // that size exactly.
  float elapsed = static_cast<float>(MovingStartVireoTimeTick - MovingStartTime) + (RealNow() - MovingStartVireoTime);
  float need = static_cast<float>(NeedTime());
  // A trip of no length ends here too, which keeps the division below from a zero divisor.
  if (elapsed > need || need <= 0.0f) {
    ArriveTarget();
    return 1.0f;
  }
  // A wall clock set back since the start puts the start ahead of now: the trip has not begun, not gone backwards.
  return std::max(0.0f, elapsed / need);
}

// The progress may be asked for again after the end, so the first check lets the arrival steps run
// just once per trip.
void PlayerLocationData::ArriveTarget() {
  if (!IsMoving()) return;
  // This makes both ids equal, so IsMoving is already false when the map buttons are updated
  // below.
  SetCurChooseMapId(mTargetChooseMapId);
  PlayerChooseMapObj::ClearLine();
  ChooseMapSceneManager::UpdateMapObjBtn();
  if (mTargetChooseMapId == GameDefine::HomeSceneId && ChooseMapBaseRootLogic::IsActive())
    ChooseMapBaseRootLogic::HideHomeTarget();
  if (mTargetChooseMapData && mTargetChooseMapData->MapTypeE() == CHOOSE_MAP_TYPE::BONUS &&
      ChooseMapBaseRootLogic::IsActive())
    ChooseMapBaseRootLogic::HideTipTarget();
}

// The three stamps must describe one moment, or the trip would start with time already passed or
// still missing.
void PlayerLocationData::TakeStartNow() {
  MovingStartTime = TimeTools::GetCurSystemTimeTicks();
  MovingStartVireoTime = RealNow();
  MovingStartVireoTimeTick = MovingStartTime;
}

void PlayerLocationData::RedrawRoute() {
  if (PlayerChooseMapObj::IsActive()) PlayerChooseMapObj::ResetLine();
  ChooseMapSceneManager::UpdateMapObjBtn();
}

// IsRun and the stamps come before StartMove because StartMove stores the state; the route is
// redrawn last, once the target is known.
void PlayerLocationData::StartWalkMove(int targetMapId) {
  IsRun = false;
  TakeStartNow();
  StartMove(targetMapId);
  RedrawRoute();
}

void PlayerLocationData::StartMove(int id) {
  // Looks at the node being left; ArriveTarget hides the same marker on reaching home.
  if (mCurChooseMapId == GameDefine::HomeSceneId && ChooseMapBaseRootLogic::IsActive())
    ChooseMapBaseRootLogic::ShowHomeTarget();
  // The target must be set before the times are worked out and before the events are drawn, as
  // map-triggered events compare against it.
  SetTargetChooseMapId(id);
  // Both times are worked out afresh: the day and the travel speed may have changed since the last trip.
  RefreshTripTimes();
  GameManager* game = GameManager::Instance();
  int process = game ? game->CurGameProcess : 0;
  // Without new progress the old event list and index stay, so another trip does not bring fresh
  // events.
  if (mEventProgressIndex < process) {
    mEventProgressIndex = process;
    // One event, plus one for each full EventShowTime of walking, up to the maximum: a walk of two
    // and a half such spans gives 3. The walking time counts even for a run.
    int n = std::min(mWalkTime / GameDefine::EventShowTime + 1, GameDefine::EventMaxNum);
    InitEventPool();
    mEventIndex = 0;
    mEventDataList.clear();
    std::shared_ptr<EventData> previous;
    for (int i = 0; i < n; ++i) DrawEvent(previous);
  }
  LocalDataSaveManager::SetPlayerLocationData();
}

// The event table is split once, and a filled static pool marks that as done. While it is empty
// each call splits again, so the conditional pool is cleared first to avoid duplicates.
void PlayerLocationData::InitEventPool() {
  if (mStaticEventPool.empty()) {
    mStaticEventRate = 0;
    mTempEventPool.clear();
    for (auto& event : DataManager::GetEventDataList()) {
      if (event->EventClass == kStaticEventClass) {
        mStaticEventPool.push_back(event);
        mStaticEventRate += event->Chance;
      } else {
        mTempEventPool.push_back(event);
      }
    }
  }
  // Works on a copy, because DrawEvent removes rows and the full pools are needed for later trips.
  mCurEventPool = mStaticEventPool;
  mCurTempEventRate = 0;
  for (auto& event : mTempEventPool) {
    if (!IsTriggered(*event)) continue;
    mCurEventPool.push_back(event);
    mCurTempEventRate += event->Chance;
  }
}

// Conditions are judged as they stand when the events are drawn, not when they are shown. The MORE
// and LESS bounds both include the value itself, so 50 hit points meet either bound at 50. An
// unknown kind does not trigger.
bool PlayerLocationData::IsTriggered(const EventData& event) const {
  GameManager* game = GameManager::Instance();
  if (!game) return false;
  PlayerDataManager& player = game->PlayerData();
  int v = event.Trig_Value;
  int hp = player.GetAttributeGameData()->CurHp();
  switch (event.Trig_TypeE()) {
    case EVENT_TRIG_TYPE::DAY:
      return game->CurDayTime == v;
    case EVENT_TRIG_TYPE::MAP:
      return mTargetChooseMapId == v;
    case EVENT_TRIG_TYPE::CONDITION:
      return (v == 1 && player.IsCold()) || (v == 2 && player.IsPoison()) || (v == 3 && player.IsSick());
    case EVENT_TRIG_TYPE::HP_MORE:
      return hp >= v;
    case EVENT_TRIG_TYPE::HP_LESS:
      return hp <= v;
    case EVENT_TRIG_TYPE::HUNGRY_MORE:
      return player.Hungry() >= v;
    case EVENT_TRIG_TYPE::HUNGRY_LESS:
      return player.Hungry() <= v;
    case EVENT_TRIG_TYPE::WATER_MORE:
      return player.Thirsty() >= v;
    case EVENT_TRIG_TYPE::WATER_LESS:
      return player.Thirsty() <= v;
    case EVENT_TRIG_TYPE::COLD_MORE:
      return player.ColdVal() >= v;
    case EVENT_TRIG_TYPE::COLD_LESS:
      return player.ColdVal() <= v;
    default:
      return false;
  }
}

// A weighted draw without putting back: the first row whose running sum exceeds the roll wins.
// With chances 10, 30 and 60, a roll of 35 passes 10 and stops at 40, the second row.
void PlayerLocationData::DrawEvent(std::shared_ptr<EventData>& previous) {
  int r = engine::Random::Range(0, mStaticEventRate + mCurTempEventRate);
  std::shared_ptr<EventData> picked;
  int sum = 0;
  for (size_t i = 0; i < mCurEventPool.size(); ++i) {
    sum += mCurEventPool[i]->Chance;
    if (r < sum) {
      picked = mCurEventPool[i];
      mCurEventPool.erase(mCurEventPool.begin() + static_cast<long>(i));
      break;
    }
  }
  // A used-up pool shows the last event again; with nothing drawn before, the trip has fewer events.
  if (!picked) picked = previous;
  if (!picked) return;
  previous = picked;
  mEventDataList.push_back(picked);
  // The chance of a row taken from the pool comes off here even for a static event, since
  // mStaticEventRate must stay whole for later trips.
  mCurTempEventRate -= picked->Chance;
  // After one exclusive event the others of its class leave the pool along with their chances, so
  // a trip takes no second one from it.
  if (picked->EventClass != kExclusiveEventClass) return;
  for (auto it = mCurEventPool.begin(); it != mCurEventPool.end();) {
    if ((*it)->EventClass == kExclusiveEventClass) {
      mCurTempEventRate -= (*it)->Chance;
      it = mCurEventPool.erase(it);
    } else {
      ++it;
    }
  }
}

// Energy is paid before anything changes, so a refusal leaves the trip as it was. From a
// standstill the cost follows the two map nodes; on the road it follows the two positions, and
// targetMapId is ignored because the trip keeps its target.
bool PlayerLocationData::StartRunMove(int targetMapId, engine::Vec3 pos1, engine::Vec3 pos2) {
  GameManager* game = GameManager::Instance();
  if (!game) return false;
  bool moving = IsMoving();
  int cost =
      moving ? GetRunTimeEnergy(GetRunTime(pos1, pos2)) : GetRunTimeEnergy(GetMapRunTime(mCurChooseMapId, targetMapId));
  if (!game->PlayerData().ConsumeEnergy(cost)) return false;
  IsRun = true;
  if (!moving) {
    TakeStartNow();
    StartMove(targetMapId);
  } else {
    int64_t now = TimeTools::GetCurSystemTimeTicks();
    // Keeps the share of the road already covered. After 30 s of a 120 s walk that would be a 25 s
    // run, done is 6.25: the start moves to 6 s ago and the real-time reference back by 0.25 s, so
    // the progress is still 6.25 / 25 = 0.25.
    float e = static_cast<float>(now - MovingStartTime);
    float walk = static_cast<float>(GetMapWalkTime(mCurChooseMapId, mTargetChooseMapId));
    float run = static_cast<float>(GetMapRunTime(mCurChooseMapId, mTargetChooseMapId));
    float done = walk > 0.0f ? e / walk * run : run;
    float whole = std::floor(done);
    MovingStartTime = now - static_cast<int64_t>(whole);
    MovingStartVireoTime = RealNow() - (done - whole);
    MovingStartVireoTimeTick = now;
    // Brings the cached run time in line with the one just used for scaling; otherwise the marker
    // could jump.
    RefreshTripTimes();
    LocalDataSaveManager::SetPlayerLocationData();
  }
  RedrawRoute();
  return true;
}
