#pragma once
// A camera that stays behind and above a target, turning with the target's heading and easing height and heading,
// and pulling in when a wall (layer 12) stands between target and camera. It never sinks into the floor (layer 9)
// under it, which a rising slope behind the player would otherwise put above it. The play maps follow the camera
// target; the world map zooms by writing targetScale.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Object;
}

class SmoothFollow : public engine::Component {
 public:
  static constexpr float kScaleEasePerFrame = 0.5f;  // share of the zoom gap closed each frame
  static constexpr uint32_t kWallMask = 1u << 12;    // the camera-blocking walls
  static constexpr float kMinFloorClearance = 0.5f;  // metres: behind the player on a slope it never dips under

  static void Describe(engine::Fields<SmoothFollow>& fields) {
    fields.Optional("distance", &SmoothFollow::distance);
    fields.Optional("height", &SmoothFollow::height);
    fields.Optional("right", &SmoothFollow::right);
    fields.Optional("heightDamping", &SmoothFollow::heightDamping);
    fields.Optional("rotationDamping", &SmoothFollow::rotationDamping);
    fields.Optional("targetScale", &SmoothFollow::targetScale);
    fields.Optional("targetTransform", &SmoothFollow::targetTransform);
    fields.Optional("UseRayTest", &SmoothFollow::UseRayTest);
    fields.Optional("mainCameraTransform", &SmoothFollow::mainCameraTransform);
  }

  /// Takes the target (the object named "CameraTargetObj" when none is set) and the wall test's length.
  void OnFirstFrame() override;
  /// Follows once every object has moved this frame.
  void OnLateFrame() override { UpdateFollow(); }

  /// Puts the camera at once where the follow would settle, without easing.
  void ResetPos();
  /// One eased step.
  void UpdateFollow();

  float ViewScale() const { return mViewScale; }

  float distance = 10.0f;         // metres behind the target, before scaling
  float height = 5.0f;            // metres above the reference point, before scaling
  float right = 0.0f;             // metres along the target's right, before scaling
  float heightDamping = 3.0f;     // per second
  float rotationDamping = 10.0f;  // per second
  float targetScale = 1.0f;       // the wanted zoom: written by the wall test or by a zoom control
  engine::Ref<engine::Object> targetTransform;
  bool UseRayTest = false;
  engine::Ref<engine::Object> mainCameraTransform;
  float viewDis = 0.0f;  // metres: the wall test's length, fixed on the first frame
  engine::RaycastHit hitInfo;

 private:
  /// Fills in what the first frame takes, for a call that comes before it.
  bool Prepare();
  /// The wanted scale: the wall test's when it is on, else targetScale as others set it.
  float WantedScale();

  float mViewScale = 1.0f;
  bool mPrepared = false;
};
