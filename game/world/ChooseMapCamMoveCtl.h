#pragma once
// Moves the world map's camera rig: a drag pans it within the bounds and a fling slows to a stop two seconds of
// game time after the last drag step; a glide takes it to a place in one second (not bounded), and a drag is
// ignored while it glides. The rig stands on the ground with the camera as its offset child.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "game/core/DelegateDefine.h"
#include "game/core/SingletonVireo.h"

class ChooseMapCamMoveCtl : public SingletonVireo<ChooseMapCamMoveCtl> {
 public:
  static constexpr float kGlideTime = 1.0f;   // seconds
  static constexpr float kFlingDecay = 0.5f;  // growth of the decay per second

  static void Describe(engine::Fields<ChooseMapCamMoveCtl>& fields) {
    fields.Optional("XMin", &ChooseMapCamMoveCtl::XMin);
    fields.Optional("XMax", &ChooseMapCamMoveCtl::XMax);
    fields.Optional("YMin", &ChooseMapCamMoveCtl::YMin);
    fields.Optional("YMax", &ChooseMapCamMoveCtl::YMax);
  }

  void OnFrame() override;

  /// A drag step: the rig moves by (delta.x, 0, delta.y) on the next frame; ignored while gliding.
  void Move(const engine::Vec2& delta);
  void Move(float deltaX, float deltaY) { Move(engine::Vec2(deltaX, deltaY)); }
  /// Glides to a point in one second, then calls onMove once.
  void MoveTo(const engine::Vec3& moveTarget, DelegateDefine::NoParamDelegate onMove = nullptr);

  const engine::Vec3& MoveSpeed() const { return mMoveSpeed; }
  void SetMoveSpeed(const engine::Vec3& speed) { mMoveSpeed = speed; }
  bool IsMoving() const { return mIsMoving; }

  float XMin = -60.0f, XMax = 60.0f, YMin = -30.0f, YMax = 30.0f;  // metres: the rig's x and z bounds

 private:
  engine::Vec3 mMoveSpeed{0.0f};
  bool mIsMoving = false;
  engine::Vec3 mMoveTarget{0.0f};
  float mAutoMoveTime = 0.0f;
  DelegateDefine::NoParamDelegate mOnMove;
  float moveTime = 0.0f;
};
