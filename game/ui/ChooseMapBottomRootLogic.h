#pragma once
// The world map's input area under every other window: one finger pans the map, two fingers pinch its zoom, and a
// tap picks a place's screen button or a place's model.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "game/ui/UIBase.h"

namespace engine {
class GestureArea;
class Object;
struct TouchEvent;
}  // namespace engine
class ChooseMapCamMoveCtl;
class SmoothFollow;

class ChooseMapBottomRootLogic : public UIBase<ChooseMapBottomRootLogic> {
 public:
  static constexpr float kDragDivisor = 32.0f;  // screen pixels for one metre of pan
  static constexpr float kMinScale = 0.8f, kMaxScale = 1.1f;
  static constexpr float kTapReach = 100.0f;  // metres

  static void Describe(engine::Fields<ChooseMapBottomRootLogic>& fields);

  void OnFirstFrame() override;

  void OnPinch(float delta);
  void OnDragStarted(int finger);
  void OnDragUpdated(int finger, const engine::Vec2& deltaPixels);
  void OnDragEnded(int finger);
  void OnClickBottom(const engine::TouchEvent& touch);
  void OnPressBottom(const engine::TouchEvent& touch, bool isPress);

  float PinchRate = -0.8f;  // zoom per unit of pinch
  /// Pinch pixels for one unit of pinch: the recogniser reports pixels, the zoom is set per screen height.
  float PinchUnitPixels = 240.0f;
  engine::Ref<engine::GestureArea> mGestures;
  engine::Ref<ChooseMapCamMoveCtl> mCamCtl;
  engine::Ref<SmoothFollow> mCamFollowCtl;
  bool mIsPress = false;
  int dragFingerIndex = -1;

 private:
  engine::Routine ReleaseLater();
};
