/*
 * Moves the player's token along a bowed curve between two places and keeps the prints, the label
 * and the events in step with it. Reset stores the game manager, which Location needs before the
 * other methods can do anything, then ResetLine draws the prints and places the token. While a
 * trip runs, OnFrame moves the token every frame and checks for events about once a second, and
 * OnLateFrame sets the figure on the ground. Prints and token both take their curve from
 * RouteControl, so they agree on the route.
 */
#include "game/world/PlayerChooseMapObj.h"

#include "engine/object/Object.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/util/TimeTools.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerLocationData.h"
#include "game/ui/EventTipRootLogic.h"
#include "game/ui/FollowTargetUIPic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/Bezier.h"
#include "game/world/FootStepLineCtl.h"
#include "game/world/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace {
// The shift turns the layer's number into its bit, so the ground lookups below ask for the floor
// layer alone.
constexpr int kFloorMask = 1 << static_cast<int>(LAYER_DEFINE::FLOOR);

/// The three points of the route's curve between the two places of the trip.
bool RouteControl(const PlayerLocationData& location, engine::Vec3& p0, engine::Vec3& p1, engine::Vec3& p2) {
  const auto& from = location.CurChooseMapData();
  const auto& to = location.TargetChooseMapData();
  if (!from || !to) return false;
  p0 = from->V3Pos();
  p2 = to->V3Pos();
  engine::Vec3 d = p2 - p0;
  float length = glm::length(d);
  // Two places at the same point give no direction; the zero vector avoids a division by zero and
  // leaves the curve without a bow.
  engine::Vec3 n = length > 0.0f ? d / length : engine::Vec3(0.0f);
  // The middle point is pushed sideways, at right angles to the trip on the ground. From (0, 0, 0)
  // to (10, 0, 0), n is (1, 0, 0) and p1 becomes (5, 0, -5).
  p1 = (p0 + p2) * 0.5f + PlayerChooseMapObj::kRouteBow * engine::Vec3(n.z, 0.0f, -n.x);
  return true;
}
}  // namespace

// PlayerFollowPic is not among the fields, so code has to set it; each use checks it for null
// first.
void PlayerChooseMapObj::Describe(engine::Fields<PlayerChooseMapObj>& fields) {
  fields.Optional("PlayerObj", &PlayerChooseMapObj::PlayerObj);
  fields.Optional("Figure", &PlayerChooseMapObj::Figure);
  fields.Optional("StepLine", &PlayerChooseMapObj::StepLine);
}

PlayerLocationData* PlayerChooseMapObj::Location() const {
  return mGameManager ? &mGameManager->PlayerData().LocationData() : nullptr;
}

void PlayerChooseMapObj::Reset() {
  GameManager* game = GameManager::Instance();
  mGameManager = game;
  if (engine::Camera* camera = engine::Camera::Main()) mCameraTransform = &camera->GetObject();
  ResetLine();
  // For a trip under way, UpdatePlayerPos leaves events to OnFrame's one-second count, so this
  // call shows those already due without that wait.
  CheckEvent();
}

void PlayerChooseMapObj::ResetLine() {
  PlayerChooseMapObj* token = Instance();
  if (!token || !token->Location()) return;
  // The prints come first, because UpdatePlayerPos goes on to dim them by the done fraction.
  if (token->Location()->IsMoving()) token->DrawLine();
  token->UpdatePlayerPos();
}

void PlayerChooseMapObj::ClearLine() {
  PlayerChooseMapObj* token = Instance();
  if (token && token->StepLine) token->StepLine->ClearLine();
}

void PlayerChooseMapObj::DrawLine() {
  if (!Location()) return;
  engine::Vec3 p0, p1, p2;
  if (!RouteControl(*Location(), p0, p1, p2)) return;
  mPlayerMovePosList = Bezier::GetBezierPointList(p0, p1, p2, kRouteSegments);
  // Runs parallel to the point list: both branches below must add exactly one entry per point.
  std::vector<engine::Vec3> ups;
  ups.reserve(mPlayerMovePosList.size());
  for (auto& point : mPlayerMovePosList) {
    engine::RaycastHit hit;
    if (SceneManager::GetSceneHitInfo(point.x, point.z, hit, kFloorMask)) {
      point = hit.point + engine::axis::Up * kPrintHeight;
      ups.push_back(hit.normal);
    } else {
      ups.push_back(engine::axis::Up);  // no ground: the print stands upright at its flat place
    }
  }
  if (StepLine) StepLine->ResetLine(mPlayerMovePosList, ups);
}

engine::Vec3 PlayerChooseMapObj::GetPlayerPos(float percent, engine::Vec3& forward) const {
  engine::Vec3 p0, p1, p2;
  // Without a route the token's own position and a zero direction come back, so a caller that
  // applies them neither moves nor turns it.
  if (!Location() || !RouteControl(*Location(), p0, p1, p2)) {
    forward = engine::Vec3(0.0f);
    return PlayerObj ? PlayerObj->Position() : engine::Vec3(0.0f);
  }
  forward = Bezier::CalculateCubicBezierDir(percent, p0, p1, p2);
  return Bezier::CalculateCubicBezierPoint(percent, p0, p1, p2) + engine::axis::Up * kTokenHeight;
}

void PlayerChooseMapObj::UpdatePlayerPos() {
  if (!Location() || !PlayerObj) return;
  PlayerLocationData& location = *Location();
  if (!location.IsMoving()) {
    if (const auto& here = location.CurChooseMapData()) PlayerObj->SetPosition(here->Pos());
    mPlaced = true;
    if (PlayerFollowPic) PlayerFollowPic->HideLabel();
    CheckEvent();
    return;
  }
  // May complete the trip: the route is cleared and the buttons refreshed, and the token goes on at the end.
  float percent = location.GetMovePercent();
  engine::Vec3 forward;
  // This is the goal, not yet the new place: during the trip the token covers half the gap each
  // frame, so 8 m becomes 4 m, then 2 m.
  engine::Vec3 position = GetPlayerPos(percent, forward);
  if (StepLine) StepLine->UpdateLine(percent);
  // A token just made has no place of its own yet: it starts where the trip has got to, not on its way from the
  // map's origin.
  if (percent < 1.0f && mPlaced)
    PlayerObj->SetPosition(engine::Lerp(PlayerObj->Position(), position, kTokenFollow));
  else
    PlayerObj->SetPosition(position);
  mPlaced = true;
  // A direction of almost no length cannot define a facing, so the token keeps its last one.
  if (glm::length(forward) > 1e-6f) PlayerObj->SetForward(forward);
  if (PlayerFollowPic) PlayerFollowPic->ShowLabel(TimeTools::GetMinSecStr(std::max<int64_t>(location.RemainTime(), 0)));
}

void PlayerChooseMapObj::OnFrame() {
  if (!Location()) return;
  if (Location()->IsMoving()) {
    UpdatePlayerPos();
    timeCount += engine::Time::DeltaTime();
    if (timeCount > 1.0f) {
      // Subtracting keeps the remainder, so a count of 1.02 goes on from 0.02 and the checks do
      // not drift.
      timeCount -= 1.0f;
      CheckEvent();
    }
  } else if (PlayerFollowPic) {
    PlayerFollowPic->HideLabel();
  }
}

void PlayerChooseMapObj::OnLateFrame() {
  // The token's model keeps its feet on the ground under it, wherever the route's curve runs.
  if (!Figure || !PlayerObj) return;
  engine::Vec3 at = PlayerObj->Position();
  engine::RaycastHit hit;
  if (SceneManager::GetSceneHitInfo(at.x, at.z, hit, kFloorMask)) Figure->SetPosition({at.x, hit.point.y, at.z});
}

void PlayerChooseMapObj::CheckEvent() {
  if (!Location()) return;
  PlayerLocationData& location = *Location();
  auto& events = location.EventDataList();
  int count = static_cast<int>(events.size());
  int done = location.EventIndex();
  if (done >= count) return;
  // The events split the way into count + 1 equal shares. With 3 events they fall at 0.25, 0.5 and
  // 0.75; at 0.5 the result is 2, so the first two are due. At 1.0 it is 4, which the min below
  // cuts to 3.
  int due = static_cast<int>(std::floor(location.GetMovePercent() / (1.0f / static_cast<float>(count + 1))));
  if (due <= done) return;
  int last = std::min(due, count);
  EventTipRootLogic::EventList dueEvents(events.begin() + done, events.begin() + last);
  if (EventTipRootLogic::IsActive()) {
    EventTipRootLogic* window = EventTipRootLogic::Instance();
    // A window that already holds all the due events gets nothing more: with done 0 and last 2,
    // two held events end it here.
    if (static_cast<int>(window->CurEventDataList().size()) + done < last)
      for (const auto& event : dueEvents) window->AddEvent(event);
    return;
  }
  if (!UIManager::Exists()) return;
  // The list is captured by value, since the local one may be gone by the time the window is up.
  UIManager::Instance()->ShowUI(UIInfo::EventTipRoot, [dueEvents](bool, const std::any&) {
    if (EventTipRootLogic* window = EventTipRootLogic::Instance()) window->Reset(dueEvents);
  });
}
