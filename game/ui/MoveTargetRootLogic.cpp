/*
 * Guides the player to a target with a marker in the scene and a pointer on the screen, and
 * reports arrival once. ShowMoveTarget stores the target, the handler and the distance; Follow
 * then moves the pointer and tests the distance on each late frame. Either sign can be turned off
 * without the other.
 */
#include "game/ui/MoveTargetRootLogic.h"

#include "engine/render/Camera.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/UISpace.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"

#include <algorithm>

void MoveTargetRootLogic::Describe(engine::Fields<MoveTargetRootLogic>& fields) {
  fields.Required("TargetPicRoot", &MoveTargetRootLogic::TargetPicRoot);
  fields.Optional("MoveTargetObj", &MoveTargetRootLogic::MoveTargetObj);
  fields.Optional("TargetPic", &MoveTargetRootLogic::TargetPic);
}

// The player may not exist yet at this point; Follow looks again while mPlayerPos is null and an
// arrival handler waits.
void MoveTargetRootLogic::OnCreate() {
  UIBase<MoveTargetRootLogic>::OnCreate();
  if (MainPlayerCtl* player = ObjManager::MainPlayer().Get()) mPlayerPos = &player->GetObject();
}

// A null target hides the scene marker and makes Follow return at once, so neither pointer nor
// arrival is handled. checkSqrDis is a squared distance: pass 9 for a radius of 3.
void MoveTargetRootLogic::ShowMoveTarget(engine::Object* target, bool isShowSceneTip,
                                         DelegateDefine::NoParamDelegate onArriveTarget, float checkSqrDis,
                                         bool isShowUITip) {
  FollowTarget = target;
  if (MoveTargetObj) {
    if (isShowSceneTip && target) {
      MoveTargetObj->SetActive(true);
      MoveTargetObj->SetParent(target, false);
      MoveTargetObj->SetLocalPose({0.0f, 0.0f, 0.0f}, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
      MoveTargetObj->SetLayerRecursively(0);
    } else {
      MoveTargetObj->SetActive(false);
    }
  }
  if (TargetPic) TargetPic->SetEnabled(isShowUITip);
  OnArriveTarget = std::move(onArriveTarget);
  mCheckSqrDis = checkSqrDis;
  delayCheck = 0;
  Follow();
}

void MoveTargetRootLogic::HideMoveTarget() {
  if (!MoveTargetObj || !MoveTargetObj->ActiveSelf()) return;
  MoveTargetObj->SetActive(false);
  // Back under this window's object, so the marker no longer hangs from the target.
  MoveTargetObj->SetParent(&GetObject(), false);
}

void MoveTargetRootLogic::OnLateFrame() { Follow(); }

void MoveTargetRootLogic::Follow() {
  if (!FollowTarget) return;
  engine::Camera* camera = engine::Camera::Main();
  if (camera && TargetPicRoot) {
    float width = engine::UISpace::WidthUnits();
    engine::Vec3 v = engine::UISpace::WorldToViewport(camera->ViewProjection(),
                                                      FollowTarget->Position() + engine::Vec3(0, kMarkerHeight, 0));
    float x, y;
    if (v.z > 0.0f) {
      x = std::clamp(v.x * width, kEdge, width - kEdge);
      y = std::clamp(v.y * engine::UISpace::HeightUnits(), kEdge, kTopEdge);
    } else {
      // Behind the camera the point comes out mirrored: the pointer sits on the bottom edge, flipped back.
      x = std::clamp((1.0f - v.x) * width, kEdge, width - kEdge);
      y = kEdge;
    }
    // A pointer held at a side is pulled in once more: v.x = 1.3 clamps to width - kEdge and ends
    // at width - 2 * kEdge.
    if (x >= width - kEdge)
      x -= kEdge;
    else if (x <= kEdge)
      x += kEdge;
    TargetPicRoot->SetLocalPosition({x, y, 0.0f});
  }
  if (!OnArriveTarget) return;
  if (!mPlayerPos) {
    if (MainPlayerCtl* player = ObjManager::MainPlayer().Get()) mPlayerPos = &player->GetObject();
  }
  // ShowMoveTarget's own Follow call counts as the first check, so the handler cannot run inside
  // ShowMoveTarget; the next late frame is the earliest.
  if (++delayCheck < 2 || !mPlayerPos || !MoveTargetObj) return;
  engine::Vec3 d = MoveTargetObj->Position() - mPlayerPos->Position();
  if (glm::dot(d, d) < mCheckSqrDis) {
    // The handler is taken out and cleared before it runs, so it fires once and may itself call
    // ShowMoveTarget with a new handler that stays stored.
    auto arrive = std::move(OnArriveTarget);
    OnArriveTarget = nullptr;
    arrive();
  }
}
