#pragma once
// The full-screen touch area under the whole HUD: a drag turns the camera, a tap clicks the icon buttons that hang
// in the scene.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

class HudTouchListener;
class CameraCtl;

class BottomUICtl : public engine::Component {
 public:
  static constexpr const char* kName = "BottomRoot";
  static constexpr float kIconRayMetres = 100.0f;
  static constexpr int kInSceneBtnLayer = 19;

  static void Describe(engine::Fields<BottomUICtl>& fields);
  void OnFirstFrame() override;

  void OnDragBottom(engine::Vec2 delta);
  /// A tap: the icon button under the finger, if any, is clicked.
  void OnClickBottom(engine::Vec2 pixels);
  void OnPressBottom(bool isPress);

  engine::Ref<HudTouchListener> EventListener;

 private:
  CameraCtl* Camera();
  engine::Ref<CameraCtl> mCamCtl;
};
