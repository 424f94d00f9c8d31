/*
 * Runs the map camera rig through two modes that exclude each other: a glide owns the rig until
 * its time runs out, otherwise the last drag step keeps pushing it, weaker each frame. Both are
 * advanced in OnFrame.
 */
#include "game/world/ChooseMapCamMoveCtl.h"

#include "engine/object/Object.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

void ChooseMapCamMoveCtl::Move(const engine::Vec2& delta) {
  if (mIsMoving) return;
  moveTime = 0.0f;
  mOnMove = nullptr;
  mMoveSpeed = engine::Vec3(delta.x, 0.0f, delta.y);
}

void ChooseMapCamMoveCtl::MoveTo(const engine::Vec3& moveTarget, DelegateDefine::NoParamDelegate onMove) {
  mIsMoving = true;
  mMoveTarget = moveTarget;
  mAutoMoveTime = kGlideTime;
  mMoveSpeed = engine::Vec3(0.0f);
  mOnMove = std::move(onMove);
}

void ChooseMapCamMoveCtl::OnFrame() {
  engine::Object& rig = GetObject();
  float dt = engine::Time::DeltaTime();
  if (mIsMoving) {
    mAutoMoveTime -= dt;
    // The remaining offset shrinks every frame, and the last factor is 0, so the rig lands exactly
    // on the target.
    rig.SetPosition(mMoveTarget + (rig.Position() - mMoveTarget) * std::clamp(mAutoMoveTime, 0.0f, 1.0f));
    if (mAutoMoveTime <= 0.0f) {
      mIsMoving = false;
      // Moved out first, so the callback may start another glide.
      auto done = std::move(mOnMove);
      mOnMove = nullptr;
      if (done) done();
    }
    return;
  }
  if (mMoveSpeed == engine::Vec3(0.0f)) return;
  engine::Vec3 position = rig.Position() + mMoveSpeed;
  position.x = std::clamp(position.x, XMin, XMax);
  position.z = std::clamp(position.z, YMin, YMax);
  rig.SetPosition(position);
  mMoveSpeed *= 1.0f - std::clamp(moveTime, 0.0f, 1.0f);
  moveTime += kFlingDecay * dt;
}
