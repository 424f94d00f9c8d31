#pragma once
// The floating movement stick of the play maps. A finger anywhere on the stick's area brings knob and ring to it;
// the knob then follows the finger inside a circle, and each frame its offset from the press point goes to the
// player's input as two axes of -1..1. Letting go glides the knob home. A press also reports the stick's tutorial
// step; a second finger while one holds the stick does nothing else.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

namespace engine {
class Widget;
class WidgetTweenPosition;
}  // namespace engine
class MainPlayerInputCtl;

class JoyStickLogic : public UIBase<JoyStickLogic> {
 public:
  static constexpr const char* kName = "JoyStickRoot";

  static void Describe(engine::Fields<JoyStickLogic>& fields);

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnPress(const engine::TouchEvent& touch, bool pressed) override;
  void OnDrag(const engine::TouchEvent& touch) override;

  /// Moves the knob towards a point in UI units, kept on or inside the circle.
  void UpdatePosition(engine::Vec3 pos);
  /// Writes the axes into the player's input; runs each frame.
  void UpdateControler();
  /// Stops the knob's glide home.
  void StartMove();
  /// Frees the stick and lets the knob glide home (the tutorial calls it to stop the player).
  void EndMove();
  /// Shows knob and ring.
  void ShowPic();
  /// Shows knob and ring with the ring at home: at rest the stick stays in view.
  void HidePic();
  /// Resets the stick at once.
  void MoveOutScreen();
  /// The finger that holds the stick, -1 when free.
  int TouchID() const { return mTouchID; }
  bool JoyStickUse() const { return mPressed; }

  float MaxRadius = 100.0f;                   // knob travel in the parent's units, and the axes' divisor
  engine::Ref<engine::Object> insideCircle;   // the knob, which moves
  engine::Ref<engine::Object> outSideCircle;  // the ring
  engine::Ref<engine::Widget> BottomContainer;

 private:
  MainPlayerInputCtl* InputCtl();

  engine::Vec3 mCenterPosition{0.0f};
  engine::Vec3 mTouchOffset{0.0f};
  int mTouchID = -1;
  bool mPressed = false;
  engine::Ref<engine::WidgetTweenPosition> tweenPosition;
  engine::Ref<MainPlayerInputCtl> thirdPersonController;
};
