/*
 * Projects a world object onto an overlay 480 units high and moves a marker there after the
 * frame's updates. Place clamps the point to the borders, then takes the arrow's angle from the
 * marker's previous position, and only then moves the marker.
 */
#include "game/ui/FollowTargetUIPic.h"

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/widget/Label.h"
#include "engine/widget/UISpace.h"

#include <algorithm>
#include <cmath>

void FollowTargetUIPic::Describe(engine::Fields<FollowTargetUIPic>& fields) {
  fields.Optional("TargetPicRoot", &FollowTargetUIPic::TargetPicRoot);
  fields.Optional("OutsidePicRoot", &FollowTargetUIPic::OutsidePicRoot);
  fields.Optional("RemainTimeLabel", &FollowTargetUIPic::RemainTimeLabel);
  fields.Optional("leftBorder", &FollowTargetUIPic::leftBorder);
  fields.Optional("rightBorder", &FollowTargetUIPic::rightBorder);
  fields.Optional("upBorder", &FollowTargetUIPic::upBorder);
  fields.Optional("downBorder", &FollowTargetUIPic::downBorder);
  fields.Optional("DeltaPos", &FollowTargetUIPic::DeltaPos);
}

void FollowTargetUIPic::OnCreate() {
  // Scales the width to a height of 480: 1280 by 720 pixels give 853. A height of zero keeps the
  // default.
  engine::IVec2 screen = engine::UISpace::ScreenPixels();
  if (screen.y > 0)
    screenWidth =
        static_cast<int>(std::nearbyint(static_cast<float>(screen.x) / static_cast<float>(screen.y) * 480.0f));
  mMainCamera = engine::Camera::Main();
  HideLabel();
}

// Places at once, so the marker does not wait for the next late frame at its old spot.
void FollowTargetUIPic::ShowMoveTarget(engine::Object* target) {
  FollowTarget = target;
  Place();
}

void FollowTargetUIPic::ShowLabel(const std::string& str) {
  if (RemainTimeLabel) RemainTimeLabel->SetText(str);
}

void FollowTargetUIPic::HideLabel() {
  if (RemainTimeLabel) RemainTimeLabel->SetText("");
}

void FollowTargetUIPic::OnLateFrame() { Place(); }

void FollowTargetUIPic::Place() {
  if (!FollowTarget || !TargetPicRoot) return;
  if (!mMainCamera) mMainCamera = engine::Camera::Main();
  if (!mMainCamera) return;
  float width = static_cast<float>(screenWidth);
  engine::Vec3 v = mMainCamera->WorldToViewportPoint(FollowTarget->Position());
  float x = 0.0f, y = 0.0f;
  if (v.z > 0.0f) {
    x = std::clamp(v.x * width, leftBorder, width - rightBorder);
    y = std::clamp(v.y * 480.0f + DeltaPos, downBorder, upBorder);
  } else {
    // A point behind the camera projects mirrored, so x is flipped back. The fixed y of 10 lies
    // below the default lower border, which makes the marker count as on the border.
    v.x = 1.0f - v.x;
    x = std::clamp(v.x * width, leftBorder, width - rightBorder);
    y = 10.0f;
  }
  engine::Vec2 raw(v.x * width, v.y * 480.0f);
  // The two units of tolerance absorb rounding: with a width of 853 and the default borders, x
  // below 42 or above 811 counts.
  mOnBorder = x > width - rightBorder - 2.0f || x < leftBorder + 2.0f || y < downBorder + 2.0f || y > upBorder - 2.0f;
  float angle = 0.0f;
  if (mOnBorder) {
    engine::Vec3 last = TargetPicRoot->LocalPosition();
    engine::Vec2 d = raw - engine::Vec2(last.x, last.y);
    float length = glm::length(d);
    if (length > 1e-4f) {
      d /= length;
      float cosine = std::clamp(glm::dot(engine::Vec2(0.0f, -1.0f), d), -1.0f, 1.0f);
      // The angle is measured from straight down: a target to the right gives 90 degrees, one to
      // the left -90. The clamp keeps rounding from pushing acos out of its domain.
      angle = std::acos(cosine) * engine::kRadToDeg;
      if (d.x <= 0.0f) angle = -angle;
    }
  }
  TargetPicRoot->SetLocalPosition({x, y, 0.0f});
  if (OutsidePicRoot) OutsidePicRoot->SetLocalEulerAngles({0.0f, 0.0f, angle});
  if (OutsidePicRoot) OutsidePicRoot->SetActive(mOnBorder);
}
