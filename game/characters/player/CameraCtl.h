#pragma once
// The camera rig of a play map. Touch drags turn the look target floating above the player; the tutorial points
// it at places; a workshop window borrows the camera proper (the rig's first child) for its own view point.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"

namespace engine {
class Object;
}

class CameraCtl : public SingletonVireo<CameraCtl> {
 public:
  static constexpr float kPitchPerDrag = -0.2f;  // share of the vertical turn that reaches the pitch

  static void Describe(engine::Fields<CameraCtl>& fields) { fields.Optional("LookTarget", &CameraCtl::LookTarget); }

  /// Finds the look target and the camera proper.
  void OnFirstFrame() override;
  /// Turns the look target by the last drag, every frame until the next drag event or the release.
  void OnFrame() override;

  /// The drag of this event in pixels, scaled by the sensitivity setting; zero stops the turn.
  void UpdateDeltaPos(float x, float y);
  /// Turns the look target towards a point over lerpTime seconds of game time.
  void SetLookAtLerp(const engine::Vec3& targetPos, float lerpTime);
  /// Moves the camera proper into a window's view point at once, even while the game is paused.
  void LerpToTarget(engine::Object* target);
  /// Brings the camera proper back under the rig.
  void LerpBack();

  float DeltaX() const { return mDeltaX; }
  float DeltaY() const { return mDeltaY; }

  engine::Ref<engine::Object> LookTarget;
  engine::Ref<engine::Object> CamTrans;

 private:
  float mDeltaX = 0.0f;  // degrees of yaw per frame
  float mDeltaY = 0.0f;  // vertical drag per frame, before kPitchPerDrag
};
