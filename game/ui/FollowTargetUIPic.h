#pragma once
// A marker on the world map's overlay that follows a world object on screen. Off screen it keeps to the border of
// its area and turns its arrow towards the object; it can carry a time text under it.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Camera;
class Label;
class Object;
}  // namespace engine

class FollowTargetUIPic : public engine::Component {
 public:
  static void Describe(engine::Fields<FollowTargetUIPic>& fields);

  void OnCreate() override;
  void OnLateFrame() override;

  void ShowMoveTarget(engine::Object* target);
  void ShowLabel(const std::string& str);
  void HideLabel();
  /// Places the marker and turns its arrow; once after every frame's updates.
  void Place();
  /// Whether the marker sits on the border of its area (its target is off screen).
  bool OnBorder() const { return mOnBorder; }

  engine::Ref<engine::Object> FollowTarget;
  engine::Ref<engine::Object> TargetPicRoot;
  engine::Ref<engine::Object> OutsidePicRoot;
  engine::Ref<engine::Label> RemainTimeLabel;
  float leftBorder = 40.0f, rightBorder = 40.0f, upBorder = 400.0f, downBorder = 40.0f;
  float DeltaPos = 40.0f;
  int screenWidth = 853;
  engine::Ref<engine::Camera> mMainCamera;

 private:
  bool mOnBorder = false;
};
