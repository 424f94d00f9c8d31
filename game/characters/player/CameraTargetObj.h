#pragma once
// The camera's look target: it floats 1.5 m above the player once the player exists, and until then stays free.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

namespace engine {
class Object;
}

class MainPlayerCtl;

class CameraTargetObj : public engine::Component {
 public:
  static void Describe(engine::Fields<CameraTargetObj>& fields) {
    fields.Optional("FollowTarget", &CameraTargetObj::FollowTarget);
    fields.Optional("HeightOffset", &CameraTargetObj::HeightOffset);
    fields.Optional("XOffset", &CameraTargetObj::XOffset);
  }

  /// Takes the main camera and makes the first follow step.
  void OnFirstFrame() override;
  /// One follow step a frame.
  void OnFrame() override { UpdatePos(); }

  /// The player controller, looked up once it exists and kept.
  MainPlayerCtl* MainPlayer();
  /// Follows the target; on the first frame the player exists it takes the player's heading and sets the follow
  /// camera straight behind it.
  void UpdatePos();

  engine::Ref<engine::Object> FollowTarget;
  float HeightOffset = 1.5f;  // metres above the followed origin
  float XOffset = 0.0f;       // metres along the camera's right axis

 private:
  engine::Ref<MainPlayerCtl> mMainPlayer;
  engine::Ref<engine::Object> mCamTrans;
};
