#pragma once
// A food or water button that hangs in the scene over the home's food or water production, with its fill, the
// count ready and a full mark. A tap walks the player there and takes what is ready.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {
class Sprite;
class Label;
}  // namespace engine

class InSceneFoodBtn : public engine::Component {
 public:
  static constexpr float kStopMetres = 0.1f;  // how close the player walks to the standing point
  static constexpr float kStopDelay = 0.1f;   // seconds after arrival until the player is held still
  static constexpr float kTick = 1.0f;        // seconds between redraws

  static void Describe(engine::Fields<InSceneFoodBtn>& fields);
  void OnCreate() override;
  void OnFrame() override;

  /// Binds the button over target for food or water; playerPos is where the player stands to take it.
  void Reset(engine::Object* target, engine::Vec3 deltaPos, bool isFood, engine::Object* playerPos,
             engine::Object* camPos, int width, int height);
  /// The fill, the count and the full mark again.
  void UpdatePic();
  /// Walks the player over and takes what is ready.
  void OnClickIcon();

  engine::Ref<engine::Sprite> IconPic;
  engine::Ref<engine::Object> TargetObj;
  engine::Vec3 DeltaPos{0.0f};
  engine::Ref<engine::Label> NumLabel;
  engine::Ref<engine::Sprite> ProgressPic;
  engine::Ref<engine::Object> MaxLabel;

 private:
  void Place();

  engine::Ref<engine::Object> mCameraTransform;
  bool mIsFood = true;
  engine::Ref<engine::Object> mPlayerPos;
  engine::Ref<engine::Object> mCamPos;  // kept for the caller; nothing reads it
  float timeCount = 0.0f;
};
