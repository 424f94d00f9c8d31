#pragma once
// An effect of a motion: its row, delay and sender position.

#include "engine/math/Math.h"

#include <memory>

class EffInfoData;

class PlayEffInfoMotionData {
 public:
  PlayEffInfoMotionData(int effInfoId, float delayTime, const engine::Vec3& senderPos);

  std::shared_ptr<::EffInfoData> EffInfoData;  // named after its row class
  float DelayTime = 0;                         // seconds
  engine::Vec3 SenderPos{0.0f};
};
