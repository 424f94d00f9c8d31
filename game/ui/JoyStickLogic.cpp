/*
 * Turns one finger's press and drag into the player's two movement axes. OnPress claims the finger
 * and fixes the centre, OnDrag moves the knob, and the frame step reads the knob's offset back and
 * writes it to MainPlayerInputCtl. The knob's local position therefore carries the deflection
 * between these steps, and mCenterPosition is the zero that both dragging and reading measure
 * from.
 */
#include "game/ui/JoyStickLogic.h"

#include "engine/widget/TouchEvent.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetTweenPosition.h"
#include "game/characters/player/MainPlayerInputCtl.h"

void JoyStickLogic::Describe(engine::Fields<JoyStickLogic>& fields) {
  fields.Optional("MaxRadius", &JoyStickLogic::MaxRadius);
  fields.Required("insideCircle", &JoyStickLogic::insideCircle);
  fields.Required("outSideCircle", &JoyStickLogic::outSideCircle);
  fields.Optional("BottomContainer", &JoyStickLogic::BottomContainer);
}

MainPlayerInputCtl* JoyStickLogic::InputCtl() {
  // Looked up while the reference is empty, so the result may be null until the controller exists.
  if (!thirdPersonController && MainPlayerInputCtl::Exists()) thirdPersonController = MainPlayerInputCtl::Instance();
  return thirdPersonController.Get();
}

void JoyStickLogic::OnEnable() {
  HidePic();
  mPressed = false;
  if (insideCircle) insideCircle->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void JoyStickLogic::OnDisable() {
  // The frame step no longer runs on a disabled stick, so the axes are cleared here; otherwise the
  // last deflection would stay in the player's input.
  if (MainPlayerInputCtl* input = thirdPersonController.Get()) {
    input->SetIsJoyStickPress(false);
    input->SetHorizonRaw(0.0f);
    input->SetVerticalRaw(0.0f);
  }
}

void JoyStickLogic::OnFrame() { UpdateControler(); }

void JoyStickLogic::OnPress(const engine::TouchEvent& touch, bool pressed) {
  // Uses the controller that a frame step has already found; until then presses are ignored.
  MainPlayerInputCtl* input = thirdPersonController.Get();
  if (!input || !IsActiveAndEnabled() || !insideCircle) return;
  if (!pressed) {
    // Lifting a finger that does not hold the stick must not free it.
    if (!mPressed || touch.finger != mTouchID) return;
    input->SetIsJoyStickPress(false);
    mPressed = false;
    mTouchID = -1;
    EndMove();
    HidePic();
    return;
  }
  if (!mPressed) {
    mTouchID = touch.finger;
    mPressed = true;
    // Knob and ring jump to the finger, which becomes the stick's centre. A second finger moves nothing.
    engine::Vec3 at{touch.ui, insideCircle->Position().z};
    insideCircle->SetPosition(at);
    if (outSideCircle) outSideCircle->SetPosition({touch.ui, outSideCircle->Position().z});
    // Taken after the knob has moved, and in local units, since dragging and the axes are reckoned
    // in the parent's space.
    mCenterPosition = insideCircle->LocalPosition();
    mTouchOffset = at - insideCircle->Position();
    StartMove();
    input->SetIsJoyStickPress(true);
    ShowPic();
  }
  CheckTutorialEvent(TUTORIAL_STEP::SHOW_JOY_STICK);
}

void JoyStickLogic::OnDrag(const engine::TouchEvent& touch) {
  if (!mPressed || touch.finger != mTouchID || !IsActiveAndEnabled()) return;
  UpdatePosition({touch.ui, 0.0f});
}

void JoyStickLogic::UpdatePosition(engine::Vec3 pos) {
  if (!insideCircle) return;
  engine::Object* parent = insideCircle->Parent();
  engine::Vec3 world = pos - mTouchOffset;
  engine::Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
  // Levelled with the centre, so the length below measures travel in the plane alone.
  p.z = mCenterPosition.z;
  engine::Vec3 v = p - mCenterPosition;
  float length = glm::length(v);
  // With a radius of 100, an offset of (120, 160) has length 200 and is halved to (60, 80), which
  // the frame step turns into axes of 0.6 and 0.8.
  if (length > MaxRadius) p = mCenterPosition + v * (MaxRadius / length);
  insideCircle->SetLocalPosition(p);
}

void JoyStickLogic::UpdateControler() {
  MainPlayerInputCtl* input = InputCtl();
  if (!input) return;
  // The input's press flag decides, not the knob's place: after release the axes are 0 at once,
  // although the knob is still gliding home. The radius check keeps the division from meeting 0.
  if (input->IsJoyStickPress() && insideCircle && MaxRadius > 0.0f) {
    engine::Vec3 knob = insideCircle->LocalPosition();
    input->SetHorizonRaw((knob.x - mCenterPosition.x) / MaxRadius);
    input->SetVerticalRaw((knob.y - mCenterPosition.y) / MaxRadius);
  } else {
    input->SetHorizonRaw(0.0f);
    input->SetVerticalRaw(0.0f);
  }
}

void JoyStickLogic::StartMove() {
  if (!tweenPosition && insideCircle) tweenPosition = insideCircle->GetComponent<engine::WidgetTweenPosition>();
  // A glide still running would pull the knob away from the finger.
  if (tweenPosition) tweenPosition->SetEnabled(false);
}

void JoyStickLogic::EndMove() {
  // Repeats what the release in OnPress has done because this is also called on its own.
  if (MainPlayerInputCtl* input = InputCtl()) input->SetIsJoyStickPress(false);
  mPressed = false;
  mTouchID = -1;
  if (!tweenPosition && insideCircle) tweenPosition = insideCircle->GetComponent<engine::WidgetTweenPosition>();
  if (tweenPosition) {
    // The glide starts from wherever the knob was let go, so the start is set before the tween is
    // rewound and played.
    tweenPosition->SetFrom(insideCircle->LocalPosition());
    tweenPosition->ResetToBeginning();
    tweenPosition->PlayForward();
  }
}

void JoyStickLogic::ShowPic() {
  if (insideCircle) insideCircle->SetActive(true);
  if (outSideCircle) outSideCircle->SetActive(true);
}

void JoyStickLogic::HidePic() {
  ShowPic();
  // Puts just the ring home; the knob is left to its glide or to the caller.
  if (outSideCircle) outSideCircle->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void JoyStickLogic::MoveOutScreen() {
  if (insideCircle) insideCircle->SetLocalPosition({0.0f, 0.0f, 0.0f});
  // Clears the axes here too, without waiting for the next frame step as EndMove does.
  if (MainPlayerInputCtl* input = thirdPersonController.Get()) {
    input->SetIsJoyStickPress(false);
    input->SetHorizonRaw(0.0f);
    input->SetVerticalRaw(0.0f);
  }
  mPressed = false;
  mTouchID = -1;
  HidePic();
}
