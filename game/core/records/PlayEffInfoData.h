#pragma once
// An effect to play at a sender's position.

#include "engine/math/Math.h"
#include "engine/object/Ref.h"

#include <memory>

class EffInfoData;
class ActionData;

namespace engine {
class Object;
}

class PlayEffInfoData {
 public:
  float DelayTime = 0;  // seconds
  std::shared_ptr<EffInfoData> EffinfoData;
  engine::Vec3 SenderPos{0.0f};
  std::shared_ptr<ActionData> mActionData;
  float DurationTime = 0;  // seconds
  engine::Ref<engine::Object> targetTransform;
  float LoadStartTime = 0;  // seconds
};
