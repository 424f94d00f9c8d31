#pragma once
// The HUD's input state on the player: the stick's axes and the held buttons. The stick and the action buttons only
// write here; once a frame this turns the stick into a camera-relative direction and drives the player's movement,
// the forced forward run, the repeated collect and the repeated fire.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"

namespace engine {
class Object;
}
class MainPlayerCtl;

class MainPlayerInputCtl : public SingletonVireo<MainPlayerInputCtl> {
 public:
  static constexpr float kForceRunStick = 0.9f;      // forward deflection that starts the armed run
  static constexpr float kForceRunTimeScale = 0.9f;  // no run while the game is slowed or paused
  static constexpr float kCollectRepeat = 0.5f;      // game seconds between two collects of a held button

  static void Describe(engine::Fields<MainPlayerInputCtl>& /*fields*/) {}

  void OnFirstFrame() override;
  void OnFrame() override;

  bool Jump() const { return mJump; }
  void SetJump(bool jump) { mJump = jump; }
  bool Crouch() const { return mCrouch; }
  void SetCrouch(bool crouch) { mCrouch = crouch; }
  bool IsJoyStickPress() const { return mIsJoyStickPress; }
  void SetIsJoyStickPress(bool pressed) { mIsJoyStickPress = pressed; }
  /// Stick axes: the knob's offset over the stick's radius, right and up positive.
  float HorizonRaw() const { return mHorizonRaw; }
  void SetHorizonRaw(float value) { mHorizonRaw = value; }
  float VerticalRaw() const { return mVerticalRaw; }
  void SetVerticalRaw(float value) { mVerticalRaw = value; }
  bool IsPressFire() const { return mIsPressFire; }
  void SetIsPressFire(bool pressed) { mIsPressFire = pressed; }
  bool IsPressCollectBtn() const { return mIsPressCollectBtn; }
  void SetIsPressCollectBtn(bool pressed) { mIsPressCollectBtn = pressed; }

  /// Fire button pressed or released; reaches the player at once.
  void OnPressFire(bool isPress);
  /// Collect button pressed or released; the collect itself starts in the frame step.
  void OnPressCollectBtn(bool isPress) { mIsPressCollectBtn = isPress; }
  /// Toggles between bare hands and the equipped gun; a held bomb goes back to what was held before.
  void ChangeWeapon();

  /// The world direction of this frame's stick: camera forward (flattened) × forward + camera right × sideways,
  /// world axes without a camera. Its length follows the deflection.
  static engine::Vec3 StickDirection(const engine::Object* camera, float horizon, float vertical);

  const engine::Vec3& MoveDir() const { return mMoveDir; }

 private:
  MainPlayerCtl* Player();

  engine::Ref<MainPlayerCtl> mMainPlayer;
  engine::Ref<engine::Object> mCamTrans;
  engine::Vec3 mCamForward{0.0f, 0.0f, 1.0f};
  engine::Vec3 mMoveDir{0.0f};
  bool mJump = false;
  bool mCrouch = false;
  bool mIsJoyStickPress = false;
  float mHorizonRaw = 0.0f;
  float mVerticalRaw = 0.0f;
  bool mIsPressFire = false;
  bool mIsPressCollectBtn = false;
  float collectCount = 0.0f;  // game seconds of the last repeated collect
};
