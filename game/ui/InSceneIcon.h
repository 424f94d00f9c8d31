#pragma once
// An icon button that hangs in the scene over an object (a building's work or collect button) and always faces
// the camera. It is clicked through the HUD's full-screen touch area, and only once the start tutorial is done.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/core/DelegateDefine.h"

#include <string>

namespace engine {
class Sprite;
class Label;
}  // namespace engine

class InSceneIcon : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/UIItem/InSceneIcon";
  static constexpr float kNearScale = 0.2f;        // size at the camera
  static constexpr float kFullSizeMetres = 10.0f;  // full size from this distance on

  static void Describe(engine::Fields<InSceneIcon>& fields);
  void OnCreate() override;
  void OnLateFrame() override;

  /// Binds the button over target, offset along the camera's right, world up and the camera's forward (metres).
  void Reset(engine::Object* target, engine::Vec3 deltaPos, const std::string& iconPic, const std::string& btnStr,
             DelegateDefine::NoParamDelegate clickIcon, int width, int height);
  /// Called by the touch area's tap.
  virtual void OnClickIcon();
  /// Places and turns the button for the camera.
  void Place();
  /// Puts a button over target, offset along the camera's right, world up and the camera's forward, turned to the
  /// camera and sized by its distance: a fifth at the camera, full size from 10 m.
  static void PlaceFacing(engine::Object& button, const engine::Object& camera, const engine::Object& target,
                          engine::Vec3 deltaPos);

  engine::Ref<engine::Sprite> IconPic;
  engine::Ref<engine::Object> TargetObj;
  engine::Vec3 DeltaPos{0.0f};
  engine::Ref<engine::Label> BtnLabel;

 protected:
  engine::Ref<engine::Object> mCameraTransform;
  DelegateDefine::NoParamDelegate onClickIcon;
};
