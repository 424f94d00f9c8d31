#pragma once
// An action animation to play after a delay.

#include <string>

class PlayAnimationData {
 public:
  std::string ActionName;
  float DelayTime = 0;  // seconds
};
