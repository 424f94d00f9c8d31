#pragma once
// The fade of a felled tree's trunk: its renderer's own materials turn see-through and fade out over a few
// seconds of unscaled time, so the fade runs on while a window pauses the game.

#include "engine/object/ComponentType.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
}

class DisappearTreeObj : public engine::Component {
 public:
  static void Describe(engine::Fields<DisappearTreeObj>&) {}

  /// Starts a fade of t seconds.
  void Reset(float t);
  void OnFrame() override;

  std::vector<std::shared_ptr<engine::Material>> DisMat;
  float DisTime = 0.0f;  // seconds of fade left

 private:
  bool mEnable = false;
  float mFullT = 0.0f;  // seconds, the whole fade
};
