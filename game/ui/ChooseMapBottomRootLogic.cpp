/*
 * Moves the world map's camera and picks places, fed by two components on the same object: the
 * touch listener reports presses and clicks, the gesture area drags and pinches. mIsPress joins
 * the two, as a drag counts only while this area is held or until the frame after its release.
 * dragFingerIndex names the one finger that pans, with -1 for none.
 */
#include "game/ui/ChooseMapBottomRootLogic.h"

#include "engine/object/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/widget/GestureArea.h"
#include "engine/widget/TouchEvent.h"
#include "game/characters/player/SmoothFollow.h"
#include "game/core/GameEnums.h"
#include "game/ui/HudTouchListener.h"
#include "game/ui/InSceneIcon.h"
#include "game/ui/MapInfoRootLogic.h"
#include "game/world/ChooseMapCamMoveCtl.h"
#include "game/world/MapItemObj.h"

#include <algorithm>

void ChooseMapBottomRootLogic::Describe(engine::Fields<ChooseMapBottomRootLogic>& fields) {
  fields.Optional("PinchRate", &ChooseMapBottomRootLogic::PinchRate);
  fields.Optional("PinchUnitPixels", &ChooseMapBottomRootLogic::PinchUnitPixels);
}

void ChooseMapBottomRootLogic::OnFirstFrame() {
  engine::Object& self = GetObject();
  auto* listener = self.GetComponent<HudTouchListener>();
  if (!listener) listener = self.AddComponent<HudTouchListener>();
  // The callbacks hold this reference and test it, because the listener and gesture area may still
  // call after this component has gone.
  engine::Ref<ChooseMapBottomRootLogic> me(this);
  listener->onClick = [me](const engine::TouchEvent& touch) {
    if (me) me->OnClickBottom(touch);
  };
  listener->onPress = [me](const engine::TouchEvent& touch, bool down) {
    if (me) me->OnPressBottom(touch, down);
  };
  mCamCtl = ChooseMapCamMoveCtl::Instance();
  if (engine::Camera* camera = engine::Camera::Main()) mCamFollowCtl = camera->GetObject().GetComponent<SmoothFollow>();
  mGestures = self.GetComponent<engine::GestureArea>();
  if (!mGestures) mGestures = self.AddComponent<engine::GestureArea>();
  mGestures->onPinch = [me](float delta) {
    if (me) me->OnPinch(delta);
  };
  mGestures->onDragStarted = [me](int finger) {
    if (me) me->OnDragStarted(finger);
  };
  mGestures->onDragUpdated = [me](int finger, engine::Vec2 delta) {
    if (me) me->OnDragUpdated(finger, delta);
  };
  mGestures->onDragEnded = [me](int finger) {
    if (me) me->OnDragEnded(finger);
  };
  mIsPress = false;
}

void ChooseMapBottomRootLogic::OnPressBottom(const engine::TouchEvent&, bool isPress) {
  if (isPress) {
    mIsPress = true;
    return;
  }
  // The release takes effect a frame later, so drag events arriving in the same frame as the
  // release still pass the mIsPress test, whichever comes first.
  StartRoutine(ReleaseLater());
}

engine::Routine ChooseMapBottomRootLogic::ReleaseLater() {
  co_await engine::NextFrame();
  mIsPress = false;
}

void ChooseMapBottomRootLogic::OnPinch(float delta) {
  if (mCamFollowCtl) {
    float unit = PinchUnitPixels > 0.0f ? delta / PinchUnitPixels : delta;
    // The pinch is added to the current view scale, then clamped. With the default fields a delta
    // of 24 is 0.1 unit, times -0.8 gives -0.08, so a scale of 1.0 becomes 0.92.
    mCamFollowCtl->targetScale = std::clamp(unit * PinchRate + mCamFollowCtl->ViewScale(), kMinScale, kMaxScale);
  }
  // A pinch ends the pan, even without a camera to zoom. A finger left on the screen pans again
  // only after a new drag start.
  dragFingerIndex = -1;
}

void ChooseMapBottomRootLogic::OnDragStarted(int finger) {
  if (!mIsPress) return;
  // The first finger keeps the pan until its drag ends or a pinch begins; drags of other fingers
  // are ignored meanwhile.
  if (dragFingerIndex == -1) dragFingerIndex = finger;
}

void ChooseMapBottomRootLogic::OnDragUpdated(int finger, const engine::Vec2& deltaPixels) {
  if (!mIsPress || finger != dragFingerIndex) return;
  // Screen pixels count down the screen; the map's z runs up it.
  engine::Vec2 move(-deltaPixels.x / kDragDivisor, deltaPixels.y / kDragDivisor);
  // x is negated so that the map goes with the finger: 64 pixels right and 32 down give a move of
  // (-2, 1).
  if (mCamCtl) mCamCtl->Move(move);
}

void ChooseMapBottomRootLogic::OnDragEnded(int finger) {
  if (finger == dragFingerIndex) dragFingerIndex = -1;
}

void ChooseMapBottomRootLogic::OnClickBottom(const engine::TouchEvent& touch) {
  engine::Camera* camera = engine::Camera::Main();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  if (!camera || !physics) return;
  engine::Ray ray = camera->ScreenPointToRay(touch.pixels);
  engine::RaycastHit hit;
  if (physics->Raycast(ray.origin, ray.direction, kTapReach, 1u << static_cast<int>(LAYER_DEFINE::IN_SCENE_BTN), hit)) {
    engine::Object* holder = hit.object ? hit.object->Parent() : nullptr;
    if (auto* icon = holder ? holder->GetComponent<InSceneIcon>() : nullptr) icon->OnClickIcon();
    return;  // a button's collider never lets the tap through to the place behind it
  }
  if (!physics->Raycast(ray.origin, ray.direction, kTapReach, 1u << static_cast<int>(LAYER_DEFINE::SHADOW_CASTER),
                        hit) ||
      !hit.object)
    return;
  // The collider may sit at any depth in the place's model, so the item is sought on the root, not
  // on the parent as for a button.
  auto* item = hit.object->Root().GetComponent<MapItemObj>();
  if (!item || !item->OnClickItem()) return;
  // The tutorial hears of the tap only when it really opened the trip's offers.
  if (MapInfoRootLogic* info = MapInfoRootLogic::Instance(); info && info->TravelPanelShown())
    CheckTutorialEvent(TUTORIAL_STEP::CLICK_MAP_TARGET);
}
