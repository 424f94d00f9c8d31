/*
 * Turns touches on the area behind the HUD into camera input or clicks on buttons standing in the
 * scene. The first frame hooks three callbacks onto the touch listener; drags and releases go to
 * the camera control, while a click casts a ray from the main camera.
 */
#include "game/ui/BottomUICtl.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/characters/player/CameraCtl.h"
#include "game/ui/HudTouchListener.h"
#include "game/ui/InSceneFoodBtn.h"
#include "game/ui/InSceneIcon.h"

void BottomUICtl::Describe(engine::Fields<BottomUICtl>& fields) {
  fields.Optional("EventListener", &BottomUICtl::EventListener);
}

// Looks again while the cached reference is empty, so a camera control that appears after the
// first frame is still found. Callers must accept null.
CameraCtl* BottomUICtl::Camera() {
  if (!mCamCtl && CameraCtl::Exists()) mCamCtl = CameraCtl::Instance();
  return mCamCtl.Get();
}

void BottomUICtl::OnFirstFrame() {
  Camera();
  if (!EventListener) EventListener = GetObject().GetComponent<HudTouchListener>();
  if (!EventListener) return;
  EventListener->onDrag = [this](const engine::TouchEvent& touch) { OnDragBottom(touch.delta); };
  EventListener->onPress = [this](const engine::TouchEvent&, bool down) { OnPressBottom(down); };
  EventListener->onClick = [this](const engine::TouchEvent& touch) { OnClickBottom(touch.pixels); };
}

void BottomUICtl::OnDragBottom(engine::Vec2 delta) {
  if (CameraCtl* camera = Camera()) camera->UpdateDeltaPos(delta.x, delta.y);
}

void BottomUICtl::OnPressBottom(bool isPress) {
  // Only the release passes anything on: a zero delta, following the last one of the drag.
  if (CameraCtl* camera = Camera(); camera && !isPress) camera->UpdateDeltaPos(0.0f, 0.0f);
}

void BottomUICtl::OnClickBottom(engine::Vec2 pixels) {
  engine::Camera* camera = engine::Camera::Main();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  if (!camera || !physics) return;
  engine::Ray ray = camera->ScreenPointToRay(pixels);
  engine::RaycastHit hit;
  // The mask holds the button layer alone, so colliders on other layers neither answer the tap nor
  // block it.
  if (!physics->Raycast(ray.origin, ray.direction, kIconRayMetres, 1u << kInSceneBtnLayer, hit) || !hit.object) return;
  // The collider sits on a child of the button.
  engine::Object* button = hit.object->Parent();
  if (!button) return;
  if (InSceneIcon* icon = button->GetComponent<InSceneIcon>())
    icon->OnClickIcon();
  else if (InSceneFoodBtn* food = button->GetComponent<InSceneFoodBtn>())
    food->OnClickIcon();
}
